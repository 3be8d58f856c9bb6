// libFuzzer target: the materials editor's paste into the band table of a floor covering.
//   build-fuzz/tests/fuzz/band_table_paste_fuzzer -max_total_time=60 work-dir tests/fuzz/paste_corpus

#include "tests/fuzz/fuzz_fault.h"
#include "tests/fuzz/table_paste_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    AbortOnFault(table_paste_driver::PlaceInBandTable(data, size).fault);
    return 0;
}
