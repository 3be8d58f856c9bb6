#pragma once

// Where the user keeps the five user lists: the paths the user-list locations
// dialog shows and changes, and the settings they are kept in for later starts.

#include "engine/file_locations.h"
#include "engine/settings_store.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// The user files of materials, profiles, glazing, floor coverings and absorbers, in page order.
using TUserListLocations = std::array<std::filesystem::path, 5>;

// The setting each path is written under, in the same order. The materials
// name differs in letter case from the one start-up reads; settings names
// are compared without regard to case, so both name the same value.
extern const std::array<const char*, 5> UserListLocationSettings;

TUserListLocations CurrentUserListLocations(const TFileLocations& files);

// Why `path` cannot hold a user list: it is empty or names a folder. A file
// that does not exist yet is fine: the load reports it missing and the
// editor's next save creates it.
std::optional<std::string> UserListLocationProblem(const std::filesystem::path& path);

// The dialog's OK. When every path can hold a list, they become the current
// user files and are written to the settings in page order (`written`, when
// given, hears 0.2, 0.3, ... 0.6 after each value), and nothing is returned;
// otherwise nothing changes and the first problem is returned, naming the path.
// The caller reloads the databases afterwards.
std::optional<std::string> ApplyUserListLocations(const TUserListLocations& locations,
                                                  SettingsStore& settings,
                                                  TFileLocations& files,
                                                  const std::function<void(double)>& written = {});
