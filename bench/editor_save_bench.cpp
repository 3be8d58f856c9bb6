// The materials editor's save of all ten lists, with the shipped program lists loaded and
// one record changed before each save, as File > Save after an edit: the look for files
// another program changed, then the save itself.

#include "databases/editor_list_files.h"
#include "engine/file_locations.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The shipped lists copied to a folder of the bench's own, removed at the end.
class ShippedListsCopy {
  public:
    ShippedListsCopy()
        : folder_(fs::temp_directory_path() / ("orvel_editor_save_bench_" + std::to_string(::getpid())))
    {
        const fs::path shipped = fs::path(ORVEL_SOURCE_DIR) / "data" / "materials";
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "user");
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().extension() == ".xml")
                fs::copy_file(entry.path(), folder_ / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(shipped / "user"))
            fs::copy_file(entry.path(), folder_ / "user" / entry.path().filename());
        Files.MaterialsFolder = folder_;
        PointListFiles(Files, folder_, folder_ / "user");
    }
    ~ShippedListsCopy() { fs::remove_all(folder_); }

    TFileLocations Files;

  private:
    fs::path folder_;
};

void EditorSaveAll(benchmark::State& state)
{
    ShippedListsCopy copy;
    auto lists = std::make_unique<TAllLists>();
    LoadEditorLists(*lists, copy.Files, TBlankLists{});
    lists->HeldList = ProgramListCode;
    lists->WorkingList = lists->ProgramList;
    TListsOnDisk disk;
    disk.Record(*lists);
    int edit = 0;
    for (auto _ : state) {
        lists->WorkingList.MaterialItems[0].Name = "edited " + std::to_string(++edit);
        TAgreedOverwrites found;
        benchmark::DoNotOptimize(FilesChangedOnBothSides(*lists, copy.Files, disk, &found));
        const TSaveAllResult saved = SaveAllLists(*lists, copy.Files, &disk, {}, found);
        if (!saved.Failures.empty())
            state.SkipWithError(saved.Failures.front().Message.c_str());
    }
}

} // namespace

BENCHMARK(EditorSaveAll)->Unit(benchmark::kMillisecond);
