// The ".crv" reader's fuzz corpus replayed: saved composites and damaged ones.

#include "tests/fuzz/composite_file_driver.h"
#include "tests/fuzz/corpus_files.h"

#include <gtest/gtest.h>

TEST(CompositeFileCorpus, TheReaderKeepsItsPromiseOnEveryFile)
{
    const CorpusReplay replay = ReplayCorpus("crv_corpus", composite_file_driver::Read,
                                             [](const auto& outcome) { return outcome.read ? 1 : 0; });
    EXPECT_GE(replay.Files, 5u);
    EXPECT_GE(replay.Counted, 3) << "the saved composites are read";
}
