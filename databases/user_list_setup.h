#pragma once

// The first start of a user: the program ships empty user lists and copies
// them to the user's list locations that hold no file yet, so that loading
// finds every list.

#include "engine/file_locations.h"

#include <filesystem>

// `templates` holds "User Materials.xml", "User Profile.xml", "User Glazing.xml",
// "User Flooring.xml" and "User Absorption.xml". A location that already holds
// a file is left alone; one that cannot be written stays without a file (the
// load then reports it missing).
void CopyMissingUserLists(const TFileLocations& files, const std::filesystem::path& templates);
