// libFuzzer target: every record reader of the list files on arbitrary bytes.
// Build with -DORVEL_BUILD_FUZZERS=ON and clang; run, for example:
//   build-fuzz/tests/fuzz/list_readers_fuzzer -max_total_time=60 -max_len=16384
//     -dict=tests/fuzz/list_elements.dict work-dir tests/fuzz/list_corpus

#include "tests/fuzz/fuzz_fault.h"
#include "tests/fuzz/list_reader_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    AbortOnFault(list_reader_driver::ReadEverything(data, size).fault);
    return 0;
}
