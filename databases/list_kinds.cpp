/*
 * Turns a run-time list kind into its interface label or a rebuilt view, by dispatching through
 * the kind's traits or a five-text lookup.
 */
#include "databases/list_kinds.h"

const std::string& ListKindName(MEListCategory kind, const TInterfaceTexts& t)
{
    return OfListKind(kind, t.txtMaterials, t.txtProfile, t.txtRestoreFactoryQuestion1, t.txtFloorCover,
                      t.txtRestoreFactoryQuestion2);
}

const std::string& ListKindProgressLabel(MEListCategory kind, const TInterfaceTexts& texts)
{
    // Only materials get a separate progress label; every other kind uses its plain name.
    if (kind == MEListCategory::MaterialsList)
        return texts.txtMaterialsList;
    return ListKindName(kind, texts);
}

void RebuildKindView(MEListCategory kind, TAllLists& lists, const TMaterialsFilter& filter)
{
    VisitListKind(kind, [&](auto traits) { traits.BuildView(lists.View, lists, filter); });
}
