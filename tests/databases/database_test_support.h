#pragma once

// Shared pieces of the database tests: a scratch folder, a notifier that
// records messages, what a load of the lists works with, and list files written by the
// program's own writers.

#include "databases/list_file.h"
#include "databases/region_filter.h"
#include "engine/file_locations.h"
#include "engine/loaded_lists.h"
#include "engine/notifier.h"

#include <pugixml.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

// Records every message while it is installed.
class RecordingNotifier : public Notifier {
  public:
    RecordingNotifier() : previous_(SetNotifier(this)) {}
    ~RecordingNotifier() override { SetNotifier(previous_); }
    void Notify(const std::string& message) override { Messages.push_back(message); }
    std::vector<std::string> Messages;

  private:
    Notifier* previous_;
};

// What loading the lists works with: where the files are, the notices it gives, the lists
// it fills and the regions it keeps.
struct ListLoading {
    TFileLocations files;
    RecordingNotifier notices;
    const std::unique_ptr<TLoadedLists> owned = std::make_unique<TLoadedLists>();
    TLoadedLists& lists = *owned;
    TRegionFilter regions;
};

// Writes a list file of `kind` with `count` records, each appended by `add`(root, index).
void WriteListFile(const std::filesystem::path& path, ListKind kind, int count,
                   const std::function<void(pugi::xml_node, int)>& add);

std::string ReadWholeFile(const std::filesystem::path& path);
