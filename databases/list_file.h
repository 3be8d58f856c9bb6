#pragma once

// A list file: the XML declaration, one root element named by kind with the
// attributes xmlns, Version and Release, and the records as its children.

#include "engine/file_stamp.h"

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The members share names with the global lists; scoped, they cannot be mixed up.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
enum class ListKind { Materials, Profiles, Glazing, FloorCovers, Absorbers, Cores };
#pragma GCC diagnostic pop

// The root element's name; the cores file shares the materials root.
const char* ListRootName(ListKind kind);

// The value of every list file's xmlns attribute.
inline constexpr const char* ListNamespace = "urn:orvel:materials-lists";

// Empties `document` and gives it the declaration and the kind's root with its
// three attributes (the program's version and release); returns the root.
pugi::xml_node NewListDocument(pugi::xml_document& document, ListKind kind);

// Loads `path` into `document`; a missing or malformed file raises ListFileError.
// `stamp` (when given) receives the stamp of the bytes that were read.
void LoadListDocument(pugi::xml_document& document, const std::filesystem::path& path,
                      TFileStamp* stamp = nullptr);

// The records of a loaded list file: the root's element children in document order.
std::vector<pugi::xml_node> ListRecordNodes(const pugi::xml_document& document);

// The text of the document as a list file is saved: re-indented, in UTF-8.
std::string ListDocumentText(const pugi::xml_document& document);

// Writes the document re-indented to a temporary file beside `path` and renames
// it over `path`, so a failure leaves the old file whole. Raises EngineError.
void SaveListDocument(const pugi::xml_document& document, const std::filesystem::path& path);
