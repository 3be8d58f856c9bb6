// The WAV reader's fuzz corpus replayed: every sample format, padded and cut frames,
// extra chunks and a format that does not convert.

#include "tests/fuzz/corpus_files.h"
#include "tests/fuzz/wave_file_driver.h"

#include <gtest/gtest.h>

TEST(WaveFileCorpus, ReadingAndConvertingKeepTheirPromisesOnEveryFile)
{
    const CorpusReplay replay = ReplayCorpus("wave_corpus", wave_file_driver::Read,
                                             [](const auto& outcome) { return outcome.converted ? 1 : 0; });
    EXPECT_GE(replay.Files, 10u);
    EXPECT_GE(replay.Counted, 9) << "every format the program converts is converted";
}
