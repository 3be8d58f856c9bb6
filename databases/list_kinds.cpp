#include "databases/list_kinds.h"

const std::string& ListKindName(MEListCategory kind, const TInterfaceTexts& t)
{
    switch (kind) {
    case MEListCategory::MaterialsList:
        return t.txtMaterials;
    case MEListCategory::ProfilesList:
        return t.txtProfile;
    case MEListCategory::GlazingList:
        return t.txtRestoreFactoryQuestion1;
    case MEListCategory::FloorCoversList:
        return t.txtFloorCover;
    case MEListCategory::AbsorptionList:
        break;
    }
    return t.txtRestoreFactoryQuestion2;
}

const std::string& ListKindProgressLabel(MEListCategory kind, const TInterfaceTexts& texts)
{
    if (kind == MEListCategory::MaterialsList)
        return texts.txtMaterialsList;
    return ListKindName(kind, texts);
}

void RebuildKindView(MEListCategory kind, TAllLists& lists, const TMaterialsFilter& filter)
{
    VisitListKind(kind, [&](auto traits) { traits.BuildView(lists.View, lists, filter); });
}
