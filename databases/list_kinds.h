/*
 * Commands pass VisitListKind a generic lambda, which receives an empty traits object and calls
 * only its static members. The lambda body must therefore compile for every record type (TPlate,
 * TProfile, TFloorCover, TInfill). Materials and glazing share TPlate but keep separate items,
 * counters, views and readers and writers, so the kind, not the record type, decides which lists
 * are touched.
 */
#pragma once

// What the editor's commands need to know about each of the five kinds: where
// its records, last index and view live in the editor's lists, how a record
// is written and read, its blank record and its name. One traits type per
// kind and a dispatcher from the run-time kind, so that each command is
// written once for all kinds.

#include "databases/blank_lists.h"
#include "databases/editor_lists.h"
#include "databases/list_file.h"
#include "databases/list_records.h"
#include "engine/interface_texts.h"

#include <string>
#include <utility>

// Declared only, so naming a kind that has no specialization below fails to compile.
template <MEListCategory K> struct ListKindTraits;

// Each specialization gives const and non-const access to the same members. The non-const forms
// return references, so a command can edit records, the last index and the view in place.
template <> struct ListKindTraits<MEListCategory::MaterialsList> {
    using Record = TPlate;
    // Kind repeats the template argument so a lambda handed only the traits object can recover the
    // run-time kind; File selects the list file kind used for saving and loading.
    static constexpr MEListCategory Kind = MEListCategory::MaterialsList;
    static constexpr ListKind File = ListKind::Materials;
    static auto& Items(TMaterialsList& l) { return l.MaterialItems; }
    static const auto& Items(const TMaterialsList& l) { return l.MaterialItems; }
    static int& Last(TMaterialsList& l) { return l.LastMaterial; }
    // The const form returns the last index by value; only the non-const overload lets callers
    // move it.
    static int Last(const TMaterialsList& l) { return l.LastMaterial; }
    static auto& View(TMaterialsListToView& v) { return v.MaterialsView; }
    static const auto& View(const TMaterialsListToView& v) { return v.MaterialsView; }
    static int& ViewLast(TMaterialsListToView& v) { return v.MaterialsViewLast; }
    static int ViewLast(const TMaterialsListToView& v) { return v.MaterialsViewLast; }
    // The reference points into the TBlankLists passed in and is valid only as long as that object
    // lives.
    static const Record& Blank(const TBlankLists& b) { return b.BlankMaterial; }
    static const std::string& Name(const Record& r) { return r.Name; }
    static void SetName(Record& r, const std::string& name) { r.Name = name; }
    static void Write(pugi::xml_node parent, const Record& r) { WriteMaterialNode(parent, r); }
    static void Read(pugi::xml_node node, Record& r) { ReadMaterialNode(node, r); }
    // Plates go through AssignPlate rather than plain assignment; profiles, floor covers and
    // absorbers below use operator=.
    static void Store(Record& slot, const Record& r) { AssignPlate(slot, r); }
    static void BuildView(TMaterialsListToView& v, const TAllLists& l, const TMaterialsFilter& f)
    {
        BuildMaterialsView(v, l, f);
    }
};

// Profiles keep their name in a type read through str(), while SetName assigns a std::string to
// it.
template <> struct ListKindTraits<MEListCategory::ProfilesList> {
    using Record = TProfile;
    static constexpr MEListCategory Kind = MEListCategory::ProfilesList;
    static constexpr ListKind File = ListKind::Profiles;
    static auto& Items(TMaterialsList& l) { return l.ProfileItems; }
    static const auto& Items(const TMaterialsList& l) { return l.ProfileItems; }
    static int& Last(TMaterialsList& l) { return l.LastProfile; }
    static int Last(const TMaterialsList& l) { return l.LastProfile; }
    static auto& View(TMaterialsListToView& v) { return v.ProfilesView; }
    static const auto& View(const TMaterialsListToView& v) { return v.ProfilesView; }
    static int& ViewLast(TMaterialsListToView& v) { return v.ProfilesViewLast; }
    static int ViewLast(const TMaterialsListToView& v) { return v.ProfilesViewLast; }
    static const Record& Blank(const TBlankLists& b) { return b.BlankProfile; }
    static const std::string& Name(const Record& r) { return r.Name.str(); }
    static void SetName(Record& r, const std::string& name) { r.Name = name; }
    static void Write(pugi::xml_node parent, const Record& r) { WriteProfileNode(parent, r); }
    static void Read(pugi::xml_node node, Record& r) { ReadProfileNode(node, r); }
    static void Store(Record& slot, const Record& r) { slot = r; }
    static void BuildView(TMaterialsListToView& v, const TAllLists& l, const TMaterialsFilter& f)
    {
        BuildProfilesView(v, l, f);
    }
};

// Same record type as materials, but it uses the glazing members of the lists and the glazing
// reader and writer.
template <> struct ListKindTraits<MEListCategory::GlazingList> {
    using Record = TPlate;
    static constexpr MEListCategory Kind = MEListCategory::GlazingList;
    static constexpr ListKind File = ListKind::Glazing;
    static auto& Items(TMaterialsList& l) { return l.GlazingItems; }
    static const auto& Items(const TMaterialsList& l) { return l.GlazingItems; }
    static int& Last(TMaterialsList& l) { return l.LastGlazing; }
    static int Last(const TMaterialsList& l) { return l.LastGlazing; }
    static auto& View(TMaterialsListToView& v) { return v.GlazingView; }
    static const auto& View(const TMaterialsListToView& v) { return v.GlazingView; }
    static int& ViewLast(TMaterialsListToView& v) { return v.GlazingViewLast; }
    static int ViewLast(const TMaterialsListToView& v) { return v.GlazingViewLast; }
    static const Record& Blank(const TBlankLists& b) { return b.BlankGlazing; }
    static const std::string& Name(const Record& r) { return r.Name; }
    static void SetName(Record& r, const std::string& name) { r.Name = name; }
    static void Write(pugi::xml_node parent, const Record& r) { WriteGlazingNode(parent, r); }
    static void Read(pugi::xml_node node, Record& r) { ReadGlazingNode(node, r); }
    static void Store(Record& slot, const Record& r) { AssignPlate(slot, r); }
    static void BuildView(TMaterialsListToView& v, const TAllLists& l, const TMaterialsFilter& f)
    {
        BuildGlazingView(v, l, f);
    }
};

// Floor covers, like profiles, read their name through str().
template <> struct ListKindTraits<MEListCategory::FloorCoversList> {
    using Record = TFloorCover;
    static constexpr MEListCategory Kind = MEListCategory::FloorCoversList;
    static constexpr ListKind File = ListKind::FloorCovers;
    static auto& Items(TMaterialsList& l) { return l.FloorCoverItems; }
    static const auto& Items(const TMaterialsList& l) { return l.FloorCoverItems; }
    static int& Last(TMaterialsList& l) { return l.LastFloorCover; }
    static int Last(const TMaterialsList& l) { return l.LastFloorCover; }
    static auto& View(TMaterialsListToView& v) { return v.FloorCoversView; }
    static const auto& View(const TMaterialsListToView& v) { return v.FloorCoversView; }
    static int& ViewLast(TMaterialsListToView& v) { return v.FloorCoversViewLast; }
    static int ViewLast(const TMaterialsListToView& v) { return v.FloorCoversViewLast; }
    static const Record& Blank(const TBlankLists& b) { return b.BlankFloorCover; }
    static const std::string& Name(const Record& r) { return r.Name.str(); }
    static void SetName(Record& r, const std::string& name) { r.Name = name; }
    static void Write(pugi::xml_node parent, const Record& r) { WriteFloorCoverNode(parent, r); }
    static void Read(pugi::xml_node node, Record& r) { ReadFloorCoverNode(node, r); }
    static void Store(Record& slot, const Record& r) { slot = r; }
    static void BuildView(TMaterialsListToView& v, const TAllLists& l, const TMaterialsFilter& f)
    {
        BuildFloorCoversView(v, l, f);
    }
};

// Absorbers have no Name field: Name and SetName map to Description, so a rename through the
// traits edits the description.
template <> struct ListKindTraits<MEListCategory::AbsorptionList> {
    using Record = TInfill;
    static constexpr MEListCategory Kind = MEListCategory::AbsorptionList;
    static constexpr ListKind File = ListKind::Absorbers;
    static auto& Items(TMaterialsList& l) { return l.AbsorberItems; }
    static const auto& Items(const TMaterialsList& l) { return l.AbsorberItems; }
    static int& Last(TMaterialsList& l) { return l.LastAbsorber; }
    static int Last(const TMaterialsList& l) { return l.LastAbsorber; }
    static auto& View(TMaterialsListToView& v) { return v.AbsorptionView; }
    static const auto& View(const TMaterialsListToView& v) { return v.AbsorptionView; }
    static int& ViewLast(TMaterialsListToView& v) { return v.AbsorptionViewLast; }
    static int ViewLast(const TMaterialsListToView& v) { return v.AbsorptionViewLast; }
    static const Record& Blank(const TBlankLists& b) { return b.BlankAbsorber; }
    static const std::string& Name(const Record& r) { return r.Description; }
    static void SetName(Record& r, const std::string& name) { r.Description = name; }
    static void Write(pugi::xml_node parent, const Record& r) { WriteAbsorptionNode(parent, r); }
    static void Read(pugi::xml_node node, Record& r) { ReadAbsorptionNode(node, r); }
    static void Store(Record& slot, const Record& r) { slot = r; }
    static void BuildView(TMaterialsListToView& v, const TAllLists& l, const TMaterialsFilter& f)
    {
        BuildAbsorptionView(v, l, f);
    }
};

// Calls f(ListKindTraits<kind>{}) for the run-time kind.
template <typename F> decltype(auto) VisitListKind(MEListCategory kind, F&& f)
{
    // All branches return the lambda's result through decltype(auto), so the lambda must return
    // the same type for every traits type, or the deduction fails.
    switch (kind) {
    case MEListCategory::MaterialsList:
        return std::forward<F>(f)(ListKindTraits<MEListCategory::MaterialsList>{});
    case MEListCategory::ProfilesList:
        return std::forward<F>(f)(ListKindTraits<MEListCategory::ProfilesList>{});
    case MEListCategory::GlazingList:
        return std::forward<F>(f)(ListKindTraits<MEListCategory::GlazingList>{});
    case MEListCategory::FloorCoversList:
        return std::forward<F>(f)(ListKindTraits<MEListCategory::FloorCoversList>{});
    case MEListCategory::AbsorptionList:
        break;
    }
    // AbsorptionList and any value that matches no case reach this call, so every path returns and
    // an unlisted value is handled as absorption.
    return std::forward<F>(f)(ListKindTraits<MEListCategory::AbsorptionList>{});
}

// Lists the kinds in the same order as the switch in VisitListKind, for commands that loop over
// every kind.
constexpr MEListCategory AllListKinds[MEListCategoryCount] = {
    MEListCategory::MaterialsList, MEListCategory::ProfilesList, MEListCategory::GlazingList,
    MEListCategory::FloorCoversList, MEListCategory::AbsorptionList};

// The kind's name in the interface language: "Materials", "Profile", "Glazing",
// "Floor Cover", "Porous material" in English.
const std::string& ListKindName(MEListCategory kind, const TInterfaceTexts& texts);

// The kind's label in the progress texts of saving and loading.
const std::string& ListKindProgressLabel(MEListCategory kind, const TInterfaceTexts& texts);

// Rebuilds the view of `kind` from the working copy.
void RebuildKindView(MEListCategory kind, TAllLists& lists, const TMaterialsFilter& filter);
