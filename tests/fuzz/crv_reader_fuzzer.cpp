// libFuzzer target: the composite calculator's .crv file read over records that hold values.
//   build-fuzz/tests/fuzz/crv_reader_fuzzer -max_total_time=60 work-dir tests/fuzz/crv_corpus

#include "tests/fuzz/fuzz_fault.h"
#include "tests/fuzz/composite_file_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    AbortOnFault(composite_file_driver::Read(data, size).fault);
    return 0;
}
