// The ".crv" reader's fuzz corpus replayed: saved composites and damaged ones.

#include "tests/fuzz/composite_file_driver.h"
#include "tests/fuzz/corpus_files.h"

#include <gtest/gtest.h>

TEST(CompositeFileCorpus, TheReaderKeepsItsPromiseOnEveryFile)
{
    int read = 0;
    const auto files = CorpusFiles("crv_corpus");
    for (const CorpusFile& file : files) {
        const auto outcome = composite_file_driver::Read(file.Data(), file.Bytes.size());
        EXPECT_EQ(outcome.fault, "") << file.Name;
        read += outcome.read ? 1 : 0;
    }
    EXPECT_GE(files.size(), 5u);
    EXPECT_GE(read, 3) << "the saved composites are read";
}
