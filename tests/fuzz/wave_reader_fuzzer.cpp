// libFuzzer target: WAV files read and converted to the program's own sound format.
//   build-fuzz/tests/fuzz/wave_reader_fuzzer -max_total_time=60 work-dir tests/fuzz/wave_corpus

#include "tests/fuzz/fuzz_fault.h"
#include "tests/fuzz/wave_file_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    AbortOnFault(wave_file_driver::Read(data, size).fault);
    return 0;
}
