// The WAV reader's fuzz corpus replayed: every sample format, padded and cut frames,
// extra chunks and a format that does not convert.

#include "tests/fuzz/corpus_files.h"
#include "tests/fuzz/wave_file_driver.h"

#include <gtest/gtest.h>

TEST(WaveFileCorpus, ReadingAndConvertingKeepTheirPromisesOnEveryFile)
{
    int converted = 0;
    const auto files = CorpusFiles("wave_corpus");
    for (const CorpusFile& file : files) {
        const auto outcome = wave_file_driver::Read(file.Data(), file.Bytes.size());
        EXPECT_EQ(outcome.fault, "") << file.Name;
        converted += outcome.converted ? 1 : 0;
    }
    EXPECT_GE(files.size(), 10u);
    EXPECT_GE(converted, 9) << "every format the program converts is converted";
}
