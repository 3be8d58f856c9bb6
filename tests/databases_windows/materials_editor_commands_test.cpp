// The editor's list commands, field entry, display toggles and search.

#include "tests/databases_windows/editor_fixture.h"

#include "databases/windows/material_regions_form.h"
#include "databases/windows/materials_editor_search_form.h"
#include "databases/windows/region_settings_form.h"
#include "engine/interface_texts.h"

#include "tests/fixtures/point_number.h"

#include <QChart>
#include <QAbstractAxis>
#include <QChartView>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <vector>

namespace {

// Names of the user list in its latest state. When the user list is the held one, that state is in
// the working copy; otherwise it is the stored user list. Reads indices 0 through LastMaterial, so
// a LastMaterial of -1 gives no names.
std::vector<std::string> UserMaterialNames(const TAllLists& lists)
{
    std::vector<std::string> names;
    const TMaterialsList& list = lists.HeldList == UserListCode ? lists.WorkingList : lists.UserList;
    for (int i = 0; i <= list.LastMaterial; ++i)
        names.push_back(list.MaterialItems[static_cast<std::size_t>(i)].Name);
    return names;
}

using Names = std::vector<std::string>;

// Writes the user materials file before opening, so the editor reads these records, then switches
// the materials page to the user list.
struct CommandsFixture : EditorFixture {
    TMaterialsEditorForm& OpenOnUserMaterials(const std::vector<TPlate>& plates)
    {
        WriteUserMaterials(plates);
        TMaterialsEditorForm& e = Open();
        e.Pages[0].UserListButton->click();
        return e;
    }
};

// Each case reopens the editor on A, B and the two-sided C. Grid rows count from 1, so row r shows
// record r-1, as the check of the selected row's text relies on.
TEST_F(CommandsFixture, EachEditingCommandTakesOneStepThatUndoAndRedoTakeBackAndForth)
{
    // C's side B thickness differs from side A, so copying side B to side A really changes the
    // record.
    TPlate sandwich = OpenMaterial("C", MatType::ElasticCore);
    sandwich.SideB.Thickness = 0.002;
    struct Case {
        const char* Name;
        int Row;
        std::function<void(TMaterialsEditorForm&)> Command;
        Names After;
        int SelectedAfter;
    } cases[] = {
        {"insert",
         2,
         [](TMaterialsEditorForm& e) { e.SBInsert->click(); },
         {"A", DefaultBlankLists().BlankMaterial.Name, "B", "C"},
         2},
        {"insert from the menu",
         1,
         [](TMaterialsEditorForm& e) { e.Insert1->trigger(); },
         {DefaultBlankLists().BlankMaterial.Name, "A", "B", "C"},
         1},
        {"delete", 1, [](TMaterialsEditorForm& e) { e.SBDelete->click(); }, {"B", "C"}, 1},
        {"duplicate",
         2,
         [](TMaterialsEditorForm& e) { e.Pages[0].DuplicateButton->click(); },
         {"A", "B (Copy)", "B", "C"},
         2},
        {"move up", 3, [](TMaterialsEditorForm& e) { e.Pages[0].UpButton->click(); }, {"A", "C", "B"}, 2},
        {"move down", 1, [](TMaterialsEditorForm& e) { e.Movedown1->trigger(); }, {"B", "A", "C"}, 2},
        {"lock", 1, [](TMaterialsEditorForm& e) { e.Pages[0].LockButton->click(); }, {"A", "B", "C"}, 1},
        {"copy side B to side A",
         3,
         [](TMaterialsEditorForm& e) { e.SBCopyToSideA->click(); },
         {"A", "B", "C"},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Opening again writes the file again, so every case starts from the same three records.
        TMaterialsEditorForm& e = OpenOnUserMaterials(
            {OpenMaterial("A", MatType::Isotropic), OpenMaterial("B", MatType::Isotropic), sandwich});
        e.Pages[0].Grid->setCurrentCell(c.Row, 0);
        // A full copy of all the lists before the command, used to compare saved text after the
        // undo.
        const auto before = std::make_unique<TAllLists>(Lists()); // too large for the stack
        c.Command(e);
        EXPECT_EQ(Undo().UndoCount, 1);
        EXPECT_EQ(UserMaterialNames(Lists()), c.After);
        EXPECT_EQ(e.Pages[0].Grid->currentRow(), c.SelectedAfter);
        EXPECT_EQ(e.Pages[0].Grid->item(c.SelectedAfter, 0)->text(),
                  QString::fromStdString(c.After[static_cast<std::size_t>(c.SelectedAfter - 1)]));
        // Compares the text the user list would be saved as, so a change in any field counts. This
        // matters for lock and face copy, which leave the names unchanged.
        const std::string afterText = ListFileText(Lists(), {MEListCategory::MaterialsList, UserListCode});
        EXPECT_NE(afterText, ListFileText(*before, {MEListCategory::MaterialsList, UserListCode}));

        e.SBUndo->click();
        EXPECT_EQ(UserMaterialNames(Lists()), (Names{"A", "B", "C"}));
        EXPECT_EQ(ListFileText(Lists(), {MEListCategory::MaterialsList, UserListCode}),
                  ListFileText(*before, {MEListCategory::MaterialsList, UserListCode}));
        // Undo also moves the selection back to the row the command started from.
        EXPECT_EQ(e.Pages[0].Grid->currentRow(), c.Row);
        e.SBRedo->click();
        EXPECT_EQ(ListFileText(Lists(), {MEListCategory::MaterialsList, UserListCode}), afterText);
        EXPECT_TRUE(boxes.Shown.isEmpty()) << boxes.Shown.join("|").toStdString();
        // Cancel closes this editor without saving; the next case opens a new one.
        e.BTCancel->click();
    }
}

TEST_F(CommandsFixture, LockAndFaceCopyChangeTheSelectedRecord)
{
    TPlate sandwich = OpenMaterial("Sandwich", MatType::ElasticCore);
    sandwich.SideB.Thickness = 0.002;
    TMaterialsEditorForm& e = OpenOnUserMaterials({sandwich});
    // Lock1 toggles: the first trigger sets SecuritySetting to 1 and disables the side A thickness
    // field, and the second unlocks so the face copy can change the record.
    e.Lock1->trigger();
    EXPECT_EQ(WorkingMaterial(1).SecuritySetting, 1);
    EXPECT_FALSE(e.LESideAThickness->isEnabled());
    e.Lock1->trigger();
    e.SBCopyToSideA->click();
    EXPECT_DOUBLE_EQ(WorkingMaterial(1).SideA.Thickness, 0.002);
    // 0.002 m shows as "2.0" because the default display units take thickness in millimetres.
    EXPECT_EQ(e.LESideAThickness->text(), "2.0");
    // Typing "9" stores 0.009 m on side A, and copying to side B then carries that value across.
    Type(e.LESideAThickness, "9");
    e.SBCopyToSideB->click();
    EXPECT_DOUBLE_EQ(WorkingMaterial(1).SideB.Thickness, 0.009);
}

TEST_F(CommandsFixture, DuplicatingAProgramRecordAppendsAnOpenCopyToTheUserList)
{
    // Opens on the program list, since the fixture sets every page to show it.
    TMaterialsEditorForm& e = Open();
    e.Pages[0].Grid->setCurrentCell(2, 0);
    const std::string original = WorkingMaterial(2).Name;
    const int programLast = Lists().ProgramList.LastMaterial;
    e.Pages[0].DuplicateButton->click();
    // Duplicating a program record switches the page to the user list, which becomes the held
    // list.
    EXPECT_TRUE(e.Pages[0].UserListButton->isChecked());
    EXPECT_EQ(Lists().HeldList, UserListCode);
    // The missing user file gave one blank record; the copy follows it and is selected.
    EXPECT_EQ(e.Pages[0].Grid->currentRow(), 2);
    EXPECT_EQ(e.LEMaterialName->text(), QString::fromStdString(original + " (Copy)"));
    // The copy is unlocked and custom, so its name field is enabled for editing.
    EXPECT_EQ(WorkingMaterial(2).SecuritySetting, 0);
    EXPECT_TRUE(WorkingMaterial(2).Custom);
    EXPECT_TRUE(e.LEMaterialName->isEnabled());
    // The program list keeps its length; the copy goes only to the user list.
    EXPECT_EQ(Lists().ProgramList.LastMaterial, programLast);
}

TEST_F(CommandsFixture, TheLastRecordOfAViewCannotBeDeleted)
{
    TMaterialsEditorForm& e = OpenOnUserMaterials({OpenMaterial("Only", MatType::Isotropic)});
    // The only record in the view cannot be deleted; the refusal shows exactly one message box.
    e.SBDelete->click();
    ASSERT_EQ(boxes.Shown.size(), 1);
    EXPECT_EQ(boxes.Shown.back(), QString::fromStdString(texts.txtCannotDeleteLastItem));
    EXPECT_EQ(UserMaterialNames(Lists()), (Names{"Only"}));
    EXPECT_EQ(Undo().UndoCount, 1); // a refused command still leaves its step
}

TEST_F(CommandsFixture, FieldsAreEnteredInDisplayUnitsOfBothSystems)
{
    struct Case {
        int Units;
        const char* Thickness;
        const char* Density;
        const char* Youngs;
        double Metres, KilogramsPerCubicMetre;
    } cases[] = {
        {0, "12.5", "800", "2.5", 0.0125, 800},
        {1, "0.5", "62.428", "0.5", 0.0127, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Units);
        units.UnitsOfMeasurement = static_cast<std::uint8_t>(c.Units);
        SetUnitLabels(units, texts);
        TMaterialsEditorForm& e = OpenOnUserMaterials({OpenMaterial("Board", MatType::Isotropic)});
        Type(e.LESideAThickness, c.Thickness);
        Type(e.LESideADensity, c.Density);
        Type(e.LESideAYoungs, c.Youngs);
        const TPlate& stored = WorkingMaterial(1);
        EXPECT_NEAR(stored.SideA.Thickness, c.Metres, 1e-6);
        EXPECT_NEAR(stored.SideA.Density, c.KilogramsPerCubicMetre, 0.1);
        // The stored modulus times units.ModulusFactor, divided by 1e9, gives back the typed
        // number in either system.
        EXPECT_NEAR(stored.SideA.YoungsModulus * units.ModulusFactor / 1e9, PointNumber(c.Youngs), 1e-9);
        // Shown again in the same units.
        EXPECT_EQ(e.LESideAThickness->text().toDouble(), PointNumber(c.Thickness));
        e.BTCancel->click();
    }
}

TEST_F(CommandsFixture, ARegionChangeOfAFloorCoveringTakesNoStepButIsSaved)
{
    TMaterialsEditorForm& e = Open();
    e.TFEPageControl->setCurrentIndex(3);
    e.Pages[3].UserListButton->click();
    // The dialog sets Poland's region flag of the first covering to the opposite of its current
    // value.
    const auto poland = static_cast<std::size_t>(CountrySetting::Poland);
    const bool was = Lists().WorkingList.FloorCoverItems[0].Region[poland];
    // The zero timer fires once the regions dialog, opened by the click below, is running its own
    // event loop. It then ticks or unticks Poland and presses OK.
    QTimer::singleShot(0, [&] {
        auto* dialog = e.findChild<QDialog*>("FMMaterialRegionsProperty");
        auto* list = dialog->findChild<QListWidget*>("CLBSetRegions");
        list->item(static_cast<int>(poland))->setCheckState(was ? Qt::Unchecked : Qt::Checked);
        dialog->findChild<QPushButton*>("BTOk")->click();
    });
    emit e.Pages[3].RegionList->itemClicked(e.Pages[3].RegionList->item(0));
    // The region change reaches the working copy but adds no undo step.
    EXPECT_EQ(Undo().UndoCount, 0);
    ASSERT_NE(Lists().WorkingList.FloorCoverItems[0].Region[poland], was);
    // OK asks one question; answering yes saves, and reading the flooring file back shows the
    // changed flag.
    boxes.Answers = {true};
    e.BTOk->click();
    ASSERT_EQ(boxes.Asked.size(), 1);
    auto onDisk = std::make_unique<TMaterialsList>();
    ASSERT_TRUE(ReadEditorListFile(ListKind::FloorCovers, files.FileLocationUserFlooring, *onDisk));
    EXPECT_NE(onDisk->FloorCoverItems[0].Region[poland], was);
}

TEST_F(CommandsFixture, SavedEditsComeBackWhenTheEditorIsOpenedAgain)
{
    TMaterialsEditorForm& e = OpenOnUserMaterials({OpenMaterial("A", MatType::Isotropic)});
    e.SBInsert->click();
    Type(e.LEMaterialName, "New board");
    Type(e.LESideAThickness, "15");
    boxes.Answers = {true};
    e.BTOk->click();
    const Names saved = UserMaterialNames(Lists());
    // Emptying the in-memory user list shows that the reopened editor reads the saved file, not
    // the memory.
    Lists().UserList.LastMaterial = -1; // forget: the lists come from the files
    e.show();
    e.Pages[0].UserListButton->click();
    EXPECT_EQ(UserMaterialNames(Lists()), saved);
    // The inserted record comes before "A" because insert places the blank record at the selected
    // row 1.
    EXPECT_EQ(saved, (Names{"New board", "A"}));
    // "15" typed in millimetres is stored as 0.015 m, and the record saved as custom stays custom.
    EXPECT_DOUBLE_EQ(WorkingMaterial(1).SideA.Thickness, 0.015);
    EXPECT_TRUE(WorkingMaterial(1).Custom);
}

TEST_F(CommandsFixture, SearchNarrowsTheHeldListsViewAndResetWidensItAgain)
{
    TPlate gypsum = OpenMaterial("Gypsum board", MatType::Isotropic);
    gypsum.Manufacturer = "Maker B";
    gypsum.Category = MaterialCategory::Gypsum;
    TPlate plain = OpenMaterial("PLAIN GYPSUM", MatType::Isotropic);
    plain.Manufacturer = "Maker A";
    plain.Category = MaterialCategory::Gypsum;
    TPlate brick = OpenMaterial("Brick", MatType::Isotropic);
    brick.Manufacturer = "Maker A";
    brick.Category = MaterialCategory::Masonry;
    brick.Region.fill(false);
    brick.Region[static_cast<std::size_t>(CountrySetting::Sweden)] = true;
    options.ExpertMode = true;
    TMaterialsEditorForm& e = OpenOnUserMaterials({gypsum, plain, brick});
    // Names of the grid rows from 1 onward, joined by commas, in the order the view shows them.
    auto rows = [&] {
        QStringList names;
        for (int row = 1; row < e.Pages[0].Grid->rowCount(); ++row)
            names << e.Pages[0].Grid->item(row, 0)->text();
        return names.join(",");
    };
    // The zero timer sets the search dialog's choices once the search button has opened it. `ok`
    // chooses whether OK or Cancel closes it.
    auto search = [&](const std::function<void(TFmMaterialsEditorSearch&)>& choose, bool ok = true) {
        QTimer::singleShot(0, [&, ok] {
            choose(*e.SearchForm);
            (ok ? e.SearchForm->BTOk : e.SearchForm->BTCancel)->click();
        });
        e.Pages[0].SearchButton->click();
    };
    // "gyp" matches both gypsum names regardless of case but not Brick, and the first match
    // becomes the selected record.
    search([](TFmMaterialsEditorSearch& s) { s.EdSearchString->setText("gyp"); });
    EXPECT_EQ(rows(), "Gypsum board,PLAIN GYPSUM");
    EXPECT_EQ(e.LEMaterialName->text(), "Gypsum board");
    // The dialog shows the search it holds; a cancelled search changes nothing.
    search(
        [](TFmMaterialsEditorSearch& s) {
            EXPECT_EQ(s.EdSearchString->text(), "gyp");
            // The manufacturer box lists "Maker A" at index 1, after the entry at index 0 that the
            // next search uses to clear that filter.
            EXPECT_EQ(s.CbManufacturer->itemText(1), "Maker A");
            s.EdSearchString->clear();
        },
        false);
    EXPECT_EQ(rows(), "Gypsum board,PLAIN GYPSUM");

    search([](TFmMaterialsEditorSearch& s) {
        s.EdSearchString->clear();
        s.CbManufacturer->setCurrentIndex(s.CbManufacturer->findText("Maker A"));
    });
    // With the name filter empty and Maker A chosen, the plain gypsum and the brick remain.
    EXPECT_EQ(rows(), "PLAIN GYPSUM,Brick");
    search([](TFmMaterialsEditorSearch& s) {
        s.CbManufacturer->setCurrentIndex(0);
        // Index 0 clears the manufacturer filter, and the Masonry category leaves only the brick.
        s.CbCategory->setCurrentIndex(static_cast<int>(MaterialCategory::Masonry));
    });
    EXPECT_EQ(rows(), "Brick");

    // The program list keeps its own, unfiltered search.
    e.Pages[0].OrvelListButton->click();
    // The grid has one row beyond the records, so rowCount minus 1 equals LastMaterial plus 1 when
    // nothing is filtered out.
    EXPECT_EQ(e.Pages[0].Grid->rowCount() - 1, Lists().ProgramList.LastMaterial + 1);
    e.Pages[0].UserListButton->click();
    // Returning to the user list brings back its search as it was.
    EXPECT_EQ(rows(), "Brick");
    // Reset clears every filter and shows all three records again in list order.
    e.Pages[0].ResetSearchButton->click();
    EXPECT_EQ(rows(), "Gypsum board,PLAIN GYPSUM,Brick");

    // By region: only Poland viewed, which the brick does not serve.
    QTimer::singleShot(0, [&] {
        e.RegionSettingsForm->RBViewByRegion->setChecked(true);
        for (int i = 0; i < e.RegionSettingsForm->CLBRegions->count(); ++i)
            e.RegionSettingsForm->CLBRegions->item(i)->setCheckState(
                i == static_cast<int>(CountrySetting::Poland) ? Qt::Checked : Qt::Unchecked);
        e.RegionSettingsForm->BTOk->click();
    });
    e.Regions1->trigger();
    EXPECT_EQ(rows(), "Gypsum board,PLAIN GYPSUM");
}

TEST_F(CommandsFixture, DisplayTogglesShowTheirGroupsAndFollowEveryPage)
{
    // The Board material is used here because this test needs a profiled (corrugated) material, so
    // the profile chooser exists.
    TMaterialsEditorForm& e = OpenOnUserMaterials({OpenMaterial("Board", MatType::Corrugated)});
    EXPECT_EQ(e.Pages[0].RegionShowButton->text(), "Show Regions...");
    e.Pages[0].RegionShowButton->click();
    EXPECT_FALSE(e.Pages[0].RegionList->isHidden());
    // When open, the region button shrinks to a 25-pixel "<< " button.
    EXPECT_EQ(e.Pages[0].RegionShowButton->text(), "<< ");
    EXPECT_EQ(e.Pages[0].RegionShowButton->width(), 25);
    EXPECT_TRUE(e.Pages[2].RegionList->isHidden()); // other kinds keep theirs

    // One colour-number button shows the numbers of every face.
    EXPECT_TRUE(e.EDSideAColourNumber->isHidden());
    // Index 4 is the glazing core button. Any one of these buttons shows the colour numbers on
    // every face and page, and button 0's text changes with it.
    e.ColourNumberButtons[4]->click(); // glazing core
    for (QLineEdit* number : {e.EDSideAColourNumber, e.EDFloorCoverColourNumber, e.EDAbsorptionColourNumber})
        EXPECT_FALSE(number->isHidden());
    EXPECT_EQ(e.ColourNumberButtons[0]->text(), "<< ");

    // The profile chooser of a profiled material.
    EXPECT_TRUE(e.CBMaterialProfile->isHidden());
    EXPECT_EQ(e.BTChangeMaterialProfile->text(), "Change profile...");
    e.BTChangeMaterialProfile->click();
    EXPECT_FALSE(e.CBMaterialProfile->isHidden());
    EXPECT_EQ(e.BTChangeMaterialProfile->text(), "<< Hide advanced");

    // Opening the floor covering's advanced group also opens the underlay's group and relabels its
    // button.
    e.BTFloorCoverShowAdvanced->click();
    EXPECT_FALSE(e.GBUnderlayAdvanced->isHidden());
    EXPECT_EQ(e.BTUnderlayShowAdvanced->text(), "<< Hide advanced");

    // Kept for the next showing.
    e.BTOk->click();
    // Shown again after OK, the editor still has every group open as it was left.
    e.show();
    EXPECT_FALSE(e.Pages[0].RegionList->isHidden());
    EXPECT_FALSE(e.EDGlazingSideBColourNumber->isHidden());
    EXPECT_FALSE(e.GBFloorCoverAdvanced->isHidden());
}

TEST_F(CommandsFixture, AdvancedGroupsOfMaterialsAndGlazingFollowTheirToggles)
{
    TMaterialsEditorForm& e = OpenOnUserMaterials({OpenMaterial("Board", MatType::ElasticCore)});
    EXPECT_TRUE(e.GBSideAAdvanced->isHidden());
    EXPECT_EQ(e.BTSideAShowAdvanced->text(), "Show advanced...");
    // Any one face toggle of a material opens all three face groups; side A's button then reads
    // "<< " and side B's reads "<< Hide advanced".
    e.BTCoreShowAdvanced->click();
    for (QGroupBox* g : {e.GBSideAAdvanced, e.GBCoreAdvanced, e.GBSideBAdvanced})
        EXPECT_FALSE(g->isHidden());
    EXPECT_EQ(e.BTSideAShowAdvanced->text(), "<< ");
    EXPECT_EQ(e.BTSideBShowAdvanced->text(), "<< Hide advanced");
    EXPECT_TRUE(e.GBGlazingSideAAdvanced->isHidden()); // glazing has its own toggle
    // A field of the group stores as any other.
    Type(e.LESideADamping, "0.05");
    EXPECT_DOUBLE_EQ(WorkingMaterial(1).SideA.eta, 0.05);

    e.BTGlazingSideBShowAdvanced->click();
    EXPECT_FALSE(e.GBGlazingCoreAdvanced->isHidden());
    // A second click on the same toggle hides the glazing groups again.
    e.BTGlazingSideBShowAdvanced->click();
    EXPECT_TRUE(e.GBGlazingCoreAdvanced->isHidden());

    // Kept for the next showing.
    e.BTOk->click();
    e.show();
    EXPECT_FALSE(e.GBSideBAdvanced->isHidden());
    EXPECT_EQ(e.BTSideAShowAdvanced->text(), "<< ");
}

TEST_F(CommandsFixture, TheChartBoxesChooseTheSeriesShown)
{
    TFloorCover measured = DefaultBlankLists().BlankFloorCover;
    measured.Name = "Measured carpet";
    measured.Source = OrvelDataSource::Measured;
    measured.MeasuredDeltaL.fill(20);
    measured.Custom = true;
    measured.AllRegions = true;
    measured.Region.fill(true);
    WriteUserCovers({measured});
    TMaterialsEditorForm& e = Open();
    e.TFEPageControl->setCurrentIndex(3);
    e.Pages[3].UserListButton->click();
    // A measured covering opens with the measured box ticked and the calculated box not ticked.
    // Each box adds or removes one series from the chart, which starts with two.
    EXPECT_TRUE(e.CBChartMeasured->isChecked());
    EXPECT_FALSE(e.CBChartCalculated->isChecked());
    EXPECT_EQ(e.FloorCoverChart->chart()->series().size(), 2);
    e.CBChartCalculated->click();
    EXPECT_EQ(e.FloorCoverChart->chart()->series().size(), 3);
    e.CBChartMeasured->click();
    EXPECT_EQ(e.FloorCoverChart->chart()->series().size(), 2);
}

// Each refresh replaces the chart's two axes. A QPointer becomes null once its axis is deleted, so
// one that stays set shows a replaced axis was kept alive.
TEST_F(CommandsFixture, ARefreshOfTheChartFreesTheAxesItReplaces)
{
    TMaterialsEditorForm& e = Open();
    e.TFEPageControl->setCurrentIndex(3);
    for (int refresh = 0; refresh < 3; ++refresh) {
        std::vector<QPointer<QAbstractAxis>> before;
        for (QAbstractAxis* axis : e.FloorCoverChart->chart()->axes())
            before.emplace_back(axis);
        ASSERT_EQ(before.size(), 2u);
        e.CBChartCalculated->click();
        EXPECT_EQ(e.FloorCoverChart->chart()->axes().size(), 2);
        for (const QPointer<QAbstractAxis>& axis : before)
            EXPECT_TRUE(axis.isNull()) << "an axis outlived the refresh " << refresh;
    }
}

TEST_F(CommandsFixture, TheProfileChooserOffersTheProfilesOfTheMaterialsShapeInTheirListsColours)
{
    TMaterialsEditorForm& e = OpenOnUserMaterials({OpenMaterial("Sheet", MatType::Trapezoidal)});
    ASSERT_GT(e.CBMaterialProfile->count(), 0);
    for (int item = 0; item < e.CBMaterialProfile->count(); ++item) {
        // Each item's data is an index into View.ProfileChoices, and every profile offered has the
        // material's trapezoidal shape.
        const int choice = e.CBMaterialProfile->itemData(item).toInt();
        const TProfile& offered = Lists().View.ProfileChoices[static_cast<std::size_t>(choice)];
        EXPECT_EQ(offered.Type, MatType::Trapezoidal);
        const QColor colour = e.CBMaterialProfile->itemData(item, Qt::ForegroundRole).value<QColor>();
        // Custom profiles are drawn in one colour and the others in a second colour, both set as
        // the item's foreground.
        EXPECT_EQ(colour, offered.Custom ? QColor(0x00, 0x5A, 0x8A) : QColor(0x3A, 0x3A, 0x3A)) << item;
    }
    // Choosing one copies its dimensions into the material.
    const TProfile& chosen =
        Lists().View.ProfileChoices[static_cast<std::size_t>(e.CBMaterialProfile->itemData(0).toInt())];
    e.CBMaterialProfile->setCurrentIndex(0);
    emit e.CBMaterialProfile->activated(0);
    // The rib height is checked as a sample of the dimensions copied from the chosen profile.
    EXPECT_NEAR(WorkingMaterial(1).Profile.RibH, chosen.RibH, 1e-9);
    EXPECT_EQ(Undo().UndoCount, 2); // the choice, then the data routine storing the page
}

} // namespace
