#pragma once

// Reading a list file into the editor's lists.

// The list kinds' names match the global lists' names: read them before those are declared.
#include "databases/list_file.h"
// (keep this order)
#include "databases/editor_lists.h"

#include <filesystem>

// Replaces the kind's entries of `list` with the records of the file at `path`, up to
// the kind's capacity in the editor. Returns false when the file is missing. A file
// that cannot be read whole is reported through the notifier and leaves the kind's
// entries as they were (false as well).
bool ReadEditorListFile(ListKind kind, const std::filesystem::path& path, TMaterialsList& list);
