// libFuzzer target: typed area and volume expressions.
//   build-fuzz/tests/fuzz/typed_expression_fuzzer -max_total_time=60 work-dir tests/fuzz/expression_corpus

#include "tests/fuzz/fuzz_fault.h"
#include "tests/fuzz/typed_expression_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    AbortOnFault(typed_expression_driver::Evaluate(data, size).fault);
    return 0;
}
