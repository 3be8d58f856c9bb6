#pragma once

// Building the list files of the editor's lists.

// The list kinds' names match the global lists' names: read them first.
#include "databases/list_file.h"
// (keep this order)
#include "databases/editor_lists.h"

#include <pugixml.hpp>

// Makes `document` a whole list file of `kind` holding the kind's records of `list`.
void WriteEditorListDocument(ListKind kind, const TMaterialsList& list, pugi::xml_document& document);
