// libFuzzer target: a whole project file opened and calculated, as the main window
// opens one. A value that is not a finite number in a result is a fault.
//   build-fuzz/tests/fuzz/project_open_fuzzer -max_total_time=60 -max_len=65536
//     -dict=tests/fuzz/project_elements.dict work-dir tests/fuzz/corpus data/examples

#include "tests/fuzz/fuzz_fault.h"
#include "tests/fuzz/project_open_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    AbortOnFault(project_open_driver::OpenAndCalculate(data, size).fault);
    return 0;
}
