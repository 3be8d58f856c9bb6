// libFuzzer target: every element reader of the project file on arbitrary bytes.
// Build with -DORVEL_BUILD_FUZZERS=ON and clang; run, for example:
//   build-fuzz/tests/fuzz/project_elements_fuzzer -max_total_time=60 -max_len=8192
//     -dict=tests/fuzz/project_elements.dict work-dir tests/fuzz/corpus

#include "tests/fuzz/fuzz_fault.h"
#include "tests/fuzz/project_reader_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    AbortOnFault(project_reader_driver::ReadEverything(data, size).fault);
    return 0;
}
