// The fuzz corpora of the ".orz" reader and of the typed area and volume expressions
// replayed.

#include "tests/fuzz/corpus_files.h"
#include "tests/fuzz/orz_file_driver.h"
#include "tests/fuzz/typed_expression_driver.h"

#include <gtest/gtest.h>

TEST(OrzFileCorpus, TheReaderKeepsItsPromiseOnEveryFile)
{
    int read = 0;
    const auto files = CorpusFiles("orz_corpus");
    for (const CorpusFile& file : files) {
        const auto outcome = orz_file_driver::Read(file.Data(), file.Bytes.size());
        EXPECT_EQ(outcome.fault, "") << file.Name;
        read += outcome.read ? 1 : 0;
    }
    EXPECT_GE(files.size(), 4u);
    EXPECT_GE(read, 2) << "the saved calculations are read";
}

TEST(TypedExpressionCorpus, EveryTextGivesAValueInRangeOrSaysWhy)
{
    int values = 0;
    const auto files = CorpusFiles("expression_corpus");
    for (const CorpusFile& file : files) {
        const auto outcome = typed_expression_driver::Evaluate(file.Data(), file.Bytes.size());
        EXPECT_EQ(outcome.fault, "") << file.Name;
        values += outcome.values;
    }
    EXPECT_GE(files.size(), 8u);
    EXPECT_GE(values, 8);
}
