// The editor's commands on its lists: insert, delete, duplicate, move, lock and the
// face copies, each with its undo step; the display toggles of the pages and the
// search commands.

#include "databases/list_editing.h"
#include "databases/list_search.h"
#include "databases/list_undo.h"
#include "databases/windows/labeled_edit.h"
#include "databases/windows/material_regions_form.h"
#include "databases/windows/materials_editor_form.h"
#include "databases/windows/materials_editor_search_form.h"
#include "engine/interface_texts.h"
#include "widgets/message_box.h"
#include "widgets/qt_text.h"

namespace {

// A toggle button keeps its place and its design width unless its text needs more; then it
// grows, to the left where its right edge is the limit. The "<<" mark has the width made for it.
void FitToggle(QAbstractButton* button, int left, int width, int rightEdge)
{
    // Texts of three characters or fewer after trimming keep the design width. For example, with
    // left 300, width 130 and right edge 430, a text 150 pixels wide needs 166, which gives x =
    // min(300, 430 − 166) = 264 and keeps the right edge at 430.
    const QString text = button->text().trimmed();
    const int needed =
        text.size() <= 3 ? width : std::max(width, button->fontMetrics().horizontalAdvance(text) + 16);
    button->setGeometry(std::min(left, rightEdge - needed), button->y(), needed, button->height());
}

// Relies on the enum's values being the indexes of Pages and of the per-kind arrays in the view.
std::size_t K(MEListCategory kind)
{
    return static_cast<std::size_t>(kind);
}

} // namespace

TListPosition TMaterialsEditorForm::CurrentPosition() const
{
    // A snapshot of the page, the current row of every category and both sub-pages; the editing
    // functions work from the whole snapshot.
    TListPosition position;
    position.Page = TFEPageControl->currentIndex();
    for (int k = 0; k < MEListCategoryCount; ++k)
        position.Rows[static_cast<std::size_t>(k)] = CurrentRow(static_cast<MEListCategory>(k));
    position.MaterialsPage = PCMaterial->currentIndex();
    position.FloorCoverPage = PCFloorCover->currentIndex();
    return position;
}

void TMaterialsEditorForm::FocusStringGrids()
{
    Pages[K(ActiveKind())].Grid->setFocus();
}

void TMaterialsEditorForm::AfterEdit(MEListCategory kind, const TEditResult& result)
{
    // This is the common tail of every edit: the undo state is shown, the page switches to the
    // user list when the edit moved the record there, the grids are rebuilt, and the row is
    // restored.
    ShowUndoState();
    TPageControls& c = Pages[K(kind)];
    if (result.SwitchedToUserList)
        c.UserListButton->setChecked(true);
    UpdateStringGrids();
    // Signals are blocked so setting the cell does not fire the grid's handlers; ShowFields and
    // RefreshUpDownSBs then run once, explicitly.
    c.Grid->blockSignals(true);
    // The row is clamped to 1 … rowCount − 1, so row 0 is never made current. In a five-row grid,
    // 0 becomes 1 and 9 becomes 4; with fewer than two rows the bound is 1.
    c.Grid->setCurrentCell(std::clamp(result.Row, 1, std::max(c.Grid->rowCount() - 1, 1)), 0);
    c.Grid->blockSignals(false);
    ShowFields(kind, CurrentRow(kind));
    RefreshUpDownSBs(CurrentRow(kind));
    // Only a refused edit that carries a message shows a box; a finished edit stays silent.
    if (result.Outcome == EditOutcome::Refused && !result.Message.empty())
        Messages().Information(this, windowTitle(), Q(result.Message));
}

void TMaterialsEditorForm::SBInsertClick()
{
    const MEListCategory kind = ActiveKind();
    AfterEdit(kind, InsertRecord(CurrentPosition(), lists_, undo_, filter_, state_.Blank(), texts_));
    FocusStringGrids();
}

void TMaterialsEditorForm::SBDeleteClick()
{
    const MEListCategory kind = ActiveKind();
    AfterEdit(kind, DeleteRecord(CurrentPosition(), lists_, undo_, filter_, state_.Blank(), texts_));
    FocusStringGrids();
}

void TMaterialsEditorForm::DuplicateClick(MEListCategory kind)
{
    const TEditResult result = DuplicateRecord(CurrentPosition(), lists_, undo_, filter_, texts_);
    AfterEdit(kind, result);
    // Ready for a new name.
    if (result.Outcome == EditOutcome::Done)
        Pages[K(kind)].NameEdit->setFocus();
    else
        FocusStringGrids();
}

void TMaterialsEditorForm::MoveClick(MEListCategory kind, bool up)
{
    const TListPosition at = CurrentPosition();
    AfterEdit(kind, up ? MoveRecordUp(at, lists_, undo_) : MoveRecordDown(at, lists_, undo_));
    FocusStringGrids();
}

void TMaterialsEditorForm::LockClick(MEListCategory kind)
{
    AfterEdit(kind, LockRecord(CurrentPosition(), lists_, undo_));
    FocusStringGrids();
}

void TMaterialsEditorForm::CopyToSideClick(bool toSideA)
{
    const MEListCategory kind = ActiveKind();
    const TListPosition at = CurrentPosition();
    AfterEdit(kind, toSideA ? CopyToSideA(at, lists_, undo_) : CopyToSideB(at, lists_, undo_));
    FocusStringGrids();
}

void TMaterialsEditorForm::ExpertSecurityClick(MEListCategory kind, int item)
{
    AfterEdit(kind, SetRecordSecurity(CurrentPosition(), item, lists_, undo_));
    FocusStringGrids();
}

void TMaterialsEditorForm::RegionListClick(MEListCategory kind)
{
    const TListPosition at = CurrentPosition();
    // When there is no region block at the position, the dialog is not shown.
    const std::optional<TRecordRegionBlock> current = RecordRegions(at, lists_);
    if (!current)
        return;
    TMaterialRegionBlock& block = MaterialRegionsForm->Block;
    // The block is copied in, edited in the dialog and copied out; after Cancel, `chosen` equals
    // the current block.
    block = {current->Custom, current->AllRegions, current->Region};
    MaterialRegionsForm->exec();
    const TRecordRegionBlock chosen{block.Custom, block.AllRegions, block.Region};
    // Floor coverings and absorbers take no undo step here, but their change is still
    // saved: saving compares the lists with the files.
    const TEditResult result = SetRecordRegions(at, chosen, lists_, undo_, filter_);
    // On any outcome but Done, this returns with no refresh and no message.
    if (result.Outcome != EditOutcome::Done)
        return;
    AfterEdit(kind, result);
    FocusStringGrids();
}

// --- display toggles

void TMaterialsEditorForm::ShowToggleCaptions()
{
    // Sets every toggle's caption, width and group visibility from lists_.View, so each flip ends
    // here.
    const TInterfaceTexts& t = texts_;
    const TMaterialsListToView& v = lists_.View;
    const QString showAdvanced = Q(t.txtShow + " " + t.txtAdvanced + "...");
    const QString hideAdvanced = Q("<< " + t.txtHide + " " + t.txtAdvanced);
    for (const MEListCategory kind :
         {MEListCategory::MaterialsList, MEListCategory::ProfilesList, MEListCategory::GlazingList,
          MEListCategory::FloorCoversList, MEListCategory::AbsorptionList}) {
        TPageControls& c = Pages[K(kind)];
        const bool shown = v.RegionListShown[K(kind)];
        c.RegionList->setVisible(shown);
        // A shown region list leaves only "<< " on a 25-pixel button. A hidden one gets the show
        // caption at 125 pixels, with the right edge kept at the list's right edge.
        c.RegionShowButton->setText(shown ? "<< " : Q(t.txtShow + " " + t.txtRegions + "..."));
        FitToggle(c.RegionShowButton, c.RegionShowButton->x(), shown ? 25 : 125,
                  c.RegionList->geometry().right());
    }
    const bool materials = v.MaterialAdvancedShown;
    // Only side A's button shrinks to the short mark; the core and side B buttons show the full
    // hide caption.
    BTSideAShowAdvanced->setText(materials ? "<< " : showAdvanced);
    for (QPushButton* b : {BTCoreShowAdvanced, BTSideBShowAdvanced})
        b->setText(materials ? hideAdvanced : showAdvanced);
    for (QGroupBox* g : {GBSideAAdvanced, GBCoreAdvanced, GBSideBAdvanced})
        g->setVisible(materials);
    for (QPushButton* b : {BTGlazingSideAShowAdvanced, BTGlazingCoreShowAdvanced, BTGlazingSideBShowAdvanced})
        b->setText(v.GlazingAdvancedShown ? hideAdvanced : showAdvanced);
    for (QGroupBox* g : {GBGlazingSideAAdvanced, GBGlazingCoreAdvanced, GBGlazingSideBAdvanced})
        g->setVisible(v.GlazingAdvancedShown);
    for (QPushButton* b : {BTFloorCoverShowAdvanced, BTUnderlayShowAdvanced})
        b->setText(v.FloorCoverAdvancedShown ? hideAdvanced : showAdvanced);
    for (QGroupBox* g : {GBFloorCoverAdvanced, GBUnderlayAdvanced})
        g->setVisible(v.FloorCoverAdvancedShown);
    // The side and core toggles end at the page's right edge, the floor's below their groups.
    FitToggle(BTSideAShowAdvanced, 300, materials ? 25 : 130, 430);
    // Each of these keeps its right edge at 430 when its text grows.
    for (QPushButton* b : {BTCoreShowAdvanced, BTSideBShowAdvanced, BTGlazingSideAShowAdvanced,
                           BTGlazingCoreShowAdvanced, BTGlazingSideBShowAdvanced})
        FitToggle(b, 300, 130, 430);
    for (QPushButton* b : {BTFloorCoverShowAdvanced, BTUnderlayShowAdvanced})
        FitToggle(b, 250, 170, 420);
    ToggleMaterialProfileShow();
    for (QLineEdit* e : ColourNumberEdits())
        e->setVisible(v.ColourNumbersShown);
    // Both marks are three characters or fewer after trimming, so these buttons keep their size.
    for (QToolButton* b : ColourNumberButtons)
        b->setText(v.ColourNumbersShown ? "<< " : "... ");
}

void TMaterialsEditorForm::FlipToggle(bool& shown)
{
    // The flag is flipped first, then every toggle is redrawn from the view and the focus returns
    // to the grid.
    shown = !shown;
    ShowToggleCaptions();
    FocusStringGrids();
}

void TMaterialsEditorForm::RegionShowClick(MEListCategory kind)
{
    FlipToggle(lists_.View.RegionListShown[K(kind)]);
}

void TMaterialsEditorForm::FloorCoverShowAdvancedClick()
{
    FlipToggle(lists_.View.FloorCoverAdvancedShown);
}

void TMaterialsEditorForm::BTShowAdvancedClick()
{
    FlipToggle(lists_.View.MaterialAdvancedShown);
}

void TMaterialsEditorForm::BTGlazingShowAdvancedClick()
{
    FlipToggle(lists_.View.GlazingAdvancedShown);
}

void TMaterialsEditorForm::ChartSeriesClick()
{
    // The chart is drawn with the series its two boxes ask for.
    UpdateFloorCoverFields(CurrentRow(MEListCategory::FloorCoversList));
    FocusStringGrids();
}

void TMaterialsEditorForm::ToggleMaterialProfileShow()
{
    const bool shown = lists_.View.ProfileChooserShown;
    const TInterfaceTexts& t = texts_;
    BTChangeMaterialProfile->setText(shown ? Q("<< " + t.txtHide + " " + t.txtAdvanced)
                                           : Q(t.txtChangeProfile + "..."));
    // Design left 258 and width 100; a longer caption grows leftwards from the right edge at 430.
    FitToggle(BTChangeMaterialProfile, 258, 100, 430);
    CBMaterialProfile->setVisible(shown);
}

void TMaterialsEditorForm::ChangeMaterialProfileClick()
{
    // The profile chooser has its own refresh, so only it is redrawn rather than every toggle.
    lists_.View.ProfileChooserShown = !lists_.View.ProfileChooserShown;
    ToggleMaterialProfileShow();
    FocusStringGrids();
}

void TMaterialsEditorForm::ColourNumberShowClick()
{
    // One click shows or hides the colour numbers of every page.
    FlipToggle(lists_.View.ColourNumbersShown);
}

// The nine edits are shown or hidden together by ColourNumbersShown: materials sides A, core and
// B, the same three for glazing, then floor cover, underlay and absorption.
std::array<QLineEdit*, 9> TMaterialsEditorForm::ColourNumberEdits() const
{
    return {EDSideAColourNumber,        EDCoreColourNumber,        EDSideBColourNumber,
            EDGlazingSideAColourNumber, EDGlazingCoreColourNumber, EDGlazingSideBColourNumber,
            EDFloorCoverColourNumber,   EDUnderlayColourNumber,    EDAbsorptionColourNumber};
}

// --- search

void TMaterialsEditorForm::SearchClick(MEListCategory kind)
{
    // The dialog gets a fresh model, built from the current filter and lists, each time it opens.
    SearchForm->SetModel(BeginSearch(kind, filter_, lists_, state_.TypeNames(), texts_));
    // Cancel applies nothing and only returns the focus.
    if (SearchForm->exec() != QDialog::Accepted) {
        FocusStringGrids();
        return;
    }
    ApplySearch(SearchForm->Model(), filter_, lists_);
    AfterSearch(kind);
}

void TMaterialsEditorForm::ResetSearchClick(MEListCategory kind)
{
    ResetSearch(kind, filter_, lists_);
    AfterSearch(kind);
}

void TMaterialsEditorForm::AfterSearch(MEListCategory kind)
{
    // The filter changes which rows the grids hold, so the grids are rebuilt before the current
    // row's fields are shown.
    UpdateStringGrids();
    ShowFields(kind, CurrentRow(kind));
    RefreshUpDownSBs(CurrentRow(kind));
    FocusStringGrids();
}
