// libFuzzer target: the results table's paste: reference spectra from a spreadsheet.
//   build-fuzz/tests/fuzz/results_table_paste_fuzzer -max_total_time=60 work-dir tests/fuzz/paste_corpus

#include "tests/fuzz/fuzz_fault.h"
#include "tests/fuzz/table_paste_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    AbortOnFault(table_paste_driver::PlaceInResultsTable(data, size).fault);
    return 0;
}
