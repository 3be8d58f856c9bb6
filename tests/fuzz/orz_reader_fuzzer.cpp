// libFuzzer target: the outdoor-to-indoor calculator's .orz file.
//   build-fuzz/tests/fuzz/orz_reader_fuzzer -max_total_time=60 work-dir tests/fuzz/orz_corpus

#include "tests/fuzz/fuzz_fault.h"
#include "tests/fuzz/orz_file_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    AbortOnFault(orz_file_driver::Read(data, size).fault);
    return 0;
}
