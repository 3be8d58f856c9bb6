#include "databases/list_kinds.h"

const std::string& ListKindName(MEListCategory kind)
{
    const TInterfaceTexts& t = InterfaceTexts;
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

const std::string& ListKindProgressLabel(MEListCategory kind)
{
    if (kind == MEListCategory::MaterialsList)
        return InterfaceTexts.txtMaterialsList;
    return ListKindName(kind);
}

void RebuildKindView(MEListCategory kind, TAllLists& lists, const TMaterialsFilter& filter)
{
    VisitListKind(kind, [&](auto traits) { traits.BuildView(lists.View, lists, filter); });
}
