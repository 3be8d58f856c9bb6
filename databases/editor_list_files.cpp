#include "databases/editor_list_files.h"

#include "databases/blank_lists.h"
#include "databases/list_records.h"
#include "databases/list_values.h"
#include "engine/notifier.h"

#include <system_error>
#include <vector>

namespace {

template <typename Record, typename Items, typename Read>
bool ReadInto(const std::filesystem::path& path, Items& items, int& last, const Record& blank, Read read)
{
    std::error_code missing;
    if (!std::filesystem::exists(path, missing))
        return false;
    std::vector<Record> loaded;
    try {
        pugi::xml_document document;
        LoadListDocument(document, path);
        for (const pugi::xml_node node : ListRecordNodes(document)) {
            if (loaded.size() >= items.size())
                break;
            Record record = blank;
            read(node, record);
            loaded.push_back(std::move(record));
        }
    } catch (const std::exception& error) {
        Notify(path.filename().string() + ": " + error.what());
        return false;
    }
    for (std::size_t i = 0; i < loaded.size(); ++i)
        items[i] = std::move(loaded[i]);
    last = static_cast<int>(loaded.size()) - 1;
    return true;
}

} // namespace

bool ReadEditorListFile(ListKind kind, const std::filesystem::path& path, TMaterialsList& list)
{
    const TBlankLists& blank = DefaultBlankLists();
    switch (kind) {
    case ListKind::Materials:
        return ReadInto(path, list.MaterialItems, list.LastMaterial, blank.BlankMaterial, ReadMaterialNode);
    case ListKind::Cores:
        return ReadInto(path, list.CoreItems, list.LastCore, blank.BlankMaterial, ReadMaterialNode);
    case ListKind::Glazing:
        return ReadInto(path, list.GlazingItems, list.LastGlazing, blank.BlankGlazing, ReadGlazingNode);
    case ListKind::Profiles:
        return ReadInto(path, list.ProfileItems, list.LastProfile, blank.BlankProfile, ReadProfileNode);
    case ListKind::FloorCovers:
        return ReadInto(path, list.FloorCoverItems, list.LastFloorCover, blank.BlankFloorCover,
                        ReadFloorCoverNode);
    case ListKind::Absorbers:
        return ReadInto(path, list.AbsorberItems, list.LastAbsorber, blank.BlankAbsorber, ReadAbsorptionNode);
    }
    return false;
}
