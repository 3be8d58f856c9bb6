/*
 * Turns one kind of the editor's lists into a whole list document. It makes a new root for the
 * kind, then writes each record from slot 0 through the kind's last index with that kind's node
 * writer. Cores share the materials writer.
 */
#include "databases/editor_list_save.h"

#include "databases/list_records.h"

namespace {

// Writes items 0 through `last` and never runs past the container's end. With last 2 and five
// items it writes three records. With last -1 or below it writes none.
template <typename Items, typename Write>
void WriteAll(pugi::xml_node root, const Items& items, int last, Write write)
{
    for (int i = 0; i <= last && i < static_cast<int>(items.size()); ++i)
        write(root, items[static_cast<std::size_t>(i)]);
}

} // namespace

void WriteEditorListDocument(ListKind kind, const TMaterialsList& list, pugi::xml_document& document)
{
    pugi::xml_node root = NewListDocument(document, kind);
    switch (kind) {
    case ListKind::Materials:
        WriteAll(root, list.MaterialItems, list.LastMaterial, WriteMaterialNode);
        break;
    case ListKind::Cores:
        WriteAll(root, list.CoreItems, list.LastCore, WriteMaterialNode);
        break;
    case ListKind::Profiles:
        WriteAll(root, list.ProfileItems, list.LastProfile, WriteProfileNode);
        break;
    case ListKind::Glazing:
        WriteAll(root, list.GlazingItems, list.LastGlazing, WriteGlazingNode);
        break;
    case ListKind::FloorCovers:
        WriteAll(root, list.FloorCoverItems, list.LastFloorCover, WriteFloorCoverNode);
        break;
    case ListKind::Absorbers:
        WriteAll(root, list.AbsorberItems, list.LastAbsorber, WriteAbsorptionNode);
        break;
    }
}
