// libFuzzer target: a whole list file loaded as the program loads its databases.
//   build-fuzz/tests/fuzz/list_load_fuzzer -max_total_time=60 -max_len=65536
//     -dict=tests/fuzz/list_elements.dict work-dir tests/fuzz/list_corpus data/materials

#include "tests/fuzz/fuzz_fault.h"
#include "tests/fuzz/list_load_driver.h"

#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

std::filesystem::path ScratchFile()
{
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("orvel-list-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder / "list.xml";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The last byte, when there is one, chooses the region filter.
    const bool regionRule = size > 0 && (data[size - 1] & 1) != 0;
    AbortOnFault(list_load_driver::LoadEverything(data, size, ScratchFile(), regionRule).fault);
    return 0;
}
