// The fuzz corpora of the ".orz" reader and of the typed area and volume expressions
// replayed.

#include "tests/fuzz/corpus_files.h"
#include "tests/fuzz/orz_file_driver.h"
#include "tests/fuzz/typed_expression_driver.h"

#include <gtest/gtest.h>

TEST(OrzFileCorpus, TheReaderKeepsItsPromiseOnEveryFile)
{
    // Every corpus file goes through the reader's driver; the counter adds one for each file that
    // read as a calculation.
    const CorpusReplay replay = ReplayCorpus("orz_corpus", orz_file_driver::Read,
                                             [](const auto& outcome) { return outcome.read ? 1 : 0; });
    EXPECT_GE(replay.Files, 4u);
    EXPECT_GE(replay.Counted, 2) << "the saved calculations are read";
}

TEST(TypedExpressionCorpus, EveryTextGivesAValueInRangeOrSaysWhy)
{
    // Here the counter adds each text's outcome.values instead, so the texts must give at least
    // eight values in all.
    const CorpusReplay replay = ReplayCorpus("expression_corpus", typed_expression_driver::Evaluate,
                                             [](const auto& outcome) { return outcome.values; });
    EXPECT_GE(replay.Files, 8u);
    EXPECT_GE(replay.Counted, 8);
}
