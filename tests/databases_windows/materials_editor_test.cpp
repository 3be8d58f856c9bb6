// The materials editor on the shipped lists and on user lists written here.

#include "databases/list_file.h"
// (the list kinds first: their names match the global lists)
#include "databases/blank_lists.h"
#include "databases/editor_list_files.h"
#include "databases/list_records.h"
#include "databases/list_undo.h"
#include "databases/regions.h"
#include "databases/windows/database_reload.h"
#include "databases/windows/labeled_edit.h"
#include "databases/windows/materials_editor_form.h"
#include "databases/windows/progress_bar_form.h"
#include "databases/windows/region_settings_form.h"
#include "databases/windows/texture_form.h"
#include "databases/windows/texture_painting.h"
#include "engine/display_units.h"
#include "engine/file_locations.h"
#include "engine/program_state.h"
#include "engine/settings_store.h"
#include "tests/databases_windows/editor_fixture.h"
#include "tests/databases_windows/window_test_support.h"
#include "tests/fixtures/example_constructions.h"
#include "tests/fixtures/text_comparison.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace fs = std::filesystem;

namespace {

TEST_F(EditorFixture, OpensOnTheShippedListsWithEachPageOnItsProgramList)
{
    TMaterialsEditorForm& e = Open();
    EXPECT_EQ(e.windowTitle(), "ORVEL Materials Editor");
    // Expected first names for pages 0 and 3; an empty entry skips the name check on that page.
    const QString firstNames[] = {"Gypsum board 9.5 mm standard", "", "", "Ceramic tiles 10 mm", ""};
    for (int page = 0; page < MEListCategoryCount; ++page) {
        SCOPED_TRACE(page);
        e.TFEPageControl->setCurrentIndex(page);
        const auto& c = e.Pages[static_cast<std::size_t>(page)];
        EXPECT_TRUE(c.OrvelListButton->isChecked());
        // Row 0 holds no record, so more than two rows means the shipped list has more than one
        // record.
        EXPECT_GT(c.Grid->rowCount(), 2);
        EXPECT_EQ(c.Grid->currentRow(), 1);
        EXPECT_EQ(c.NameEdit->text(), c.Grid->item(1, 0)->text());
        if (!firstNames[page].isEmpty()) {
            EXPECT_EQ(c.NameEdit->text(), firstNames[page]);
        }
        // The count is the current record over the number of records, which is the row count less
        // the first row; for example, 12 rows give "Count: 1/11".
        EXPECT_EQ(c.CountLabel->text(), QString("Count: 1/%1").arg(c.Grid->rowCount() - 1));
        // Shipped records are protected: outside expert mode nothing can be changed.
        EXPECT_FALSE(c.NameEdit->isEnabled());
        EXPECT_EQ(c.SecurityLabel->text(), "Orvel protected ");
        EXPECT_TRUE(c.ExpertSecurity->isHidden());
        // The grid is 470 high outside expert mode and 420 in it, where the expert controls take
        // the space.
        EXPECT_EQ(c.Grid->height(), 470);
    }
    // Each page starts on the program list, so that is the list held after opening.
    EXPECT_EQ(Lists().HeldList, ProgramListCode);
    EXPECT_GT(Lists().ProgramList.LastCore, 0);
    EXPECT_GT(e.CBCoreType->count(), 0);
}

TEST_F(EditorFixture, ShowsTheSelectedRecordOfEachKindInDisplayUnits)
{
    TMaterialsEditorForm& e = Open();
    // Grid row 2 is the second record of the view, the one WorkingMaterial(2) reads.
    e.Pages[0].Grid->setCurrentCell(2, 0);
    const TPlate& material = WorkingMaterial(2);
    EXPECT_EQ(e.LEMaterialName->text(), QString::fromStdString(material.Name));
    // The field shows millimetres: the stored metres times 1000, so 0.006 m shows as 6.
    EXPECT_EQ(e.LESideAThickness->text().toDouble(), material.SideA.Thickness * 1000);
    // MaterialsViewLast is the last view index, so the record count is one more than it.
    EXPECT_EQ(e.Pages[0].CountLabel->text(), QString("Count: 2/%1").arg(Lists().View.MaterialsViewLast + 1));
    EXPECT_TRUE(e.LBSideAFCMValueAndUnits->text().contains("Hz"));

    // Glazing: the page takes its own list; the thickness shows in mm with one decimal.
    e.TFEPageControl->setCurrentIndex(2);
    e.Pages[2].Grid->setCurrentCell(1, 0);
    const TPlate& pane =
        Lists().WorkingList.GlazingItems[static_cast<std::size_t>(Lists().View.GlazingView[0].Index)];
    EXPECT_EQ(e.LEGlazingName->text(), QString::fromStdString(pane.Name));
    // One decimal of millimetres: a pane of 0.0125 m shows "12.5".
    EXPECT_EQ(e.LEGlazingSideAThickness->text(), QString::number(pane.SideA.Thickness * 1000, 'f', 1));
    // The type box shows index 1 for a sandwich with an elastic core and index 0 for every other
    // sort.
    EXPECT_EQ(e.CBGlazingType->currentIndex(), pane.Sort == MatType::ElasticCore ? 1 : 0);

    // Absorbers and profiles and floor coverings.
    e.TFEPageControl->setCurrentIndex(4);
    const TInfill& absorber =
        Lists().WorkingList.AbsorberItems[static_cast<std::size_t>(Lists().View.AbsorptionView[0].Index)];
    EXPECT_EQ(e.LEAbsorptionName->text(), QString::fromStdString(absorber.Description));
    // The damping field of an absorber shows its flow resistivity with no decimals.
    EXPECT_EQ(e.LEAbsorptionDamping->text(), QString::number(absorber.FlowResistivity, 'f', 0));
    e.TFEPageControl->setCurrentIndex(1);
    const TProfile& profile =
        Lists().WorkingList.ProfileItems[static_cast<std::size_t>(Lists().View.ProfilesView[0].Index)];
    EXPECT_EQ(e.LEProfileName->text(), QString::fromStdString(profile.Name.str()));
    EXPECT_EQ(e.RBProfileTrapezoidal->isChecked(), profile.Type == MatType::Trapezoidal);
    e.TFEPageControl->setCurrentIndex(3);
    const TFloorCover& cover =
        Lists().WorkingList.FloorCoverItems[static_cast<std::size_t>(Lists().View.FloorCoversView[0].Index)];
    EXPECT_EQ(e.LEFloorCoverName->text(), QString::fromStdString(cover.Name.str()));
    EXPECT_EQ(e.LEFloorCoverGeneralThickness->text(), e.LEFloorCoverThickness->text());
    // Column 0 labels the table's rows: row 22 holds the single-number rating, and rows 1 and 13
    // hold the 50 Hz and 800 Hz bands.
    EXPECT_EQ(e.SGFloorData->item(22, 0)->text(), QString::fromUtf8("ΔLw"));
    EXPECT_EQ(e.SGFloorData->item(1, 0)->text(), "50");
    EXPECT_EQ(e.SGFloorData->item(13, 0)->text(), "800");

    // A sandwich material shows its dilatational resonance, the others none.
    e.TFEPageControl->setCurrentIndex(0);
    bool sawSandwich = false;
    // Every record of the view is visited; the check after the loop makes sure at least one of
    // them was a sandwich.
    for (int row = 1; row < e.Pages[0].Grid->rowCount(); ++row) {
        e.Pages[0].Grid->setCurrentCell(row, 0);
        const bool elastic = WorkingMaterial(row).Sort == MatType::ElasticCore;
        sawSandwich = sawSandwich || elastic;
        EXPECT_EQ(e.LBDilFreq->text().endsWith(" Hz"), elastic) << row;
    }
    EXPECT_TRUE(sawSandwich);
}

TEST_F(EditorFixture, AMissingUserListShowsItsBlankUserRecord)
{
    TMaterialsEditorForm& e = Open();
    e.Pages[0].UserListButton->click();
    // No user materials file was written here, so the page shows one blank record: two rows
    // counting the first.
    EXPECT_EQ(Lists().ShownList[0], UserListCode);
    EXPECT_EQ(Lists().HeldList, UserListCode);
    EXPECT_EQ(e.Pages[0].Grid->rowCount(), 2);
    EXPECT_EQ(e.Pages[0].CountLabel->text(), "Count: 1/1");
    EXPECT_EQ(e.LEMaterialName->text(), QString::fromStdString(editorState.Blank().BlankMaterial.Name));
    EXPECT_TRUE(Lists().UserList.MaterialItems[0].Custom);

    // Back to the program list: the view is rebuilt for it.
    e.Pages[0].OrvelListButton->click();
    EXPECT_EQ(Lists().HeldList, ProgramListCode);
    EXPECT_GT(e.Pages[0].Grid->rowCount(), 2);
    EXPECT_EQ(e.LEMaterialName->text(), "Gypsum board 9.5 mm standard");

    // A page's list choice holds for the next showing.
    e.Pages[0].UserListButton->click();
    e.BTOk->click();
    e.show();
    EXPECT_TRUE(e.Pages[0].UserListButton->isChecked());
    EXPECT_EQ(Lists().HeldList, UserListCode);
}

TEST_F(EditorFixture, AChangedFieldIsStoredInSIUnitsAndUntouchedFieldsKeepTheirPrecision)
{
    // A user record with security 0 is written first, because shipped records cannot be edited
    // outside expert mode.
    WriteUserMaterials({OpenMaterial("Test board", MatType::Isotropic)});
    TMaterialsEditorForm& e = Open();
    e.Pages[0].UserListButton->click();
    ASSERT_EQ(e.LEMaterialName->text(), "Test board");
    ASSERT_TRUE(e.LESideAThickness->isEnabled());
    // Damping shows three decimals, so its stored 0.0004 shows as "0.000".
    EXPECT_EQ(e.LESideADamping->text(), "0.000");

    // The 12.5 typed in millimetres is stored as 0.0125 m.
    Type(e.LESideAThickness, "12.5");
    TPlate& stored = WorkingMaterial(1);
    EXPECT_DOUBLE_EQ(stored.SideA.Thickness, 0.0125);
    // Only the field that was typed into is written back; reading every field from its text would
    // turn the damping into 0.
    EXPECT_DOUBLE_EQ(stored.SideA.eta, 0.0004); // not read back from its rounded text
    // Each stored edit adds one undo step and turns on the undo button.
    EXPECT_EQ(Undo().UndoCount, 1);
    EXPECT_TRUE(e.SBUndo->isEnabled());

    // Young's modulus is typed in GPa, so 3.20 is stored as 3.2e9 Pa.
    Type(e.LESideAYoungs, "3.20");
    EXPECT_DOUBLE_EQ(stored.SideA.YoungsModulus, 3.2e9);
    Type(e.LESideADensity, "650.5");
    EXPECT_DOUBLE_EQ(stored.SideA.Density, 650.5);

    // Leaving a field without typing stores nothing.
    const int steps = Undo().UndoCount;
    // editingFinished without a modified text stores nothing and adds no undo step.
    emit e.LESideADensity->editingFinished();
    EXPECT_EQ(Undo().UndoCount, steps);

    // A new name reaches the grid at once.
    Type(e.LEMaterialName, "Renamed board");
    EXPECT_EQ(e.Pages[0].Grid->item(1, 0)->text(), "Renamed board");
    EXPECT_EQ(stored.SideA.Name.str(), "Renamed board");

    // A text that is not a number is refused with a message; the record keeps its value.
    Type(e.LESideAThickness, "abc");
    ASSERT_FALSE(boxes.Shown.isEmpty());
    EXPECT_TRUE(boxes.Shown.back().contains("'abc' is not a valid floating point value"));
    EXPECT_DOUBLE_EQ(stored.SideA.Thickness, 0.0125);
}

// A user's sandwich with a value of its own in every field of side A, core and side B.
TPlate Sandwich()
{
    // Every field gets its own value, so a control that writes to the wrong member shows up as a
    // changed entry in FaceValues.
    TPlate p = OpenMaterial("Sandwich", MatType::ElasticCore);
    p.SideA = examples::Sheet("", 1234.6, 2.5e9, 0.31, 0.012, 0.0125);
    p.SideA.Colour = 111;
    p.OrthoRatio = 1.25;
    p.AnisotropicRatio = 0.045;
    // Core T of 0.00076 m shows as 0.8 mm on the materials page and 0.76 mm on the glazing page,
    // which shows the interlayer to two decimals.
    p.Core = {.Description = {},
              .Density = 45.7,
              .eta = 0.1,
              .E = 3.5e6,
              .PoissonsRatio = 0.2,
              .Plateau = 12,
              .T = 0.00076,
              .Colour = 222};
    p.SideB = examples::Sheet("", 987.6, 4.25e9, 0.27, 0.02, 0.0095);
    p.SideB.Colour = 333;
    return p;
}

// The values of a plate's face fields, in the order of the cases below (SI units).
std::vector<double> FaceValues(const TPlate& p)
{
    // Colours are cast to double so that all 21 values fit one vector; the order has to match the
    // Case table of the test below, because one index i picks both.
    return {p.SideA.Density,
            p.SideA.YoungsModulus,
            p.SideA.Thickness,
            p.SideA.eta,
            p.OrthoRatio,
            p.AnisotropicRatio,
            p.SideA.PoissonsRatio,
            double(p.SideA.Colour),
            p.Core.Density,
            p.Core.T,
            p.Core.E,
            p.Core.eta,
            p.Core.Plateau,
            p.Core.PoissonsRatio,
            double(p.Core.Colour),
            p.SideB.Density,
            p.SideB.YoungsModulus,
            p.SideB.Thickness,
            p.SideB.eta,
            p.SideB.PoissonsRatio,
            double(p.SideB.Colour)};
}

TEST_F(EditorFixture, EachFaceFieldOfAPlateShowsAndStoresItsOwnValue)
{
    // The same sandwich goes to the user materials list and to the user glazing list, so both
    // pages show it as their first user record.
    WriteUserMaterials({Sandwich()});
    WriteUserList(files.FileLocationUserGlazing, ListKind::Glazing, std::vector<TPlate>{Sandwich()},
                  WriteGlazingNode);
    TMaterialsEditorForm& e = Open();
    // Each field of the faces: its control on the materials page and on the glazing page (none:
    // the page has no such field), the text each shows the sandwich in, and what is typed into it
    // with the value that lands in the record. The glazing page shows a pane's density without
    // decimals and its interlayer to two decimals.
    struct Case {
        QLineEdit* Material;
        QLineEdit* Glazing;
        const char* MaterialShown;
        const char* GlazingShown;
        const char* Typed;
        double Stored;
    };
    // Shown texts follow the display units: 1234.6 kg/m³ shows as 1234.6 on materials and 1235 on
    // glazing, a core modulus of 3.5e6 shows as 3.5 so that typing 5 stores 5e6, and 20 typed in
    // millimetres stores 0.02 m.
    const std::vector<Case> cases = {
        {e.LESideADensity, e.LEGlazingSideADensity, "1234.6", "1235", "1500", 1500},
        {e.LESideAYoungs, e.LEGlazingSideAYoungs, "2.500", "2.500", "3", 3e9},
        {e.LESideAThickness, e.LEGlazingSideAThickness, "12.5", "12.5", "20", 0.02},
        {e.LESideADamping, e.LEGlazingSideADamping, "0.012", "0.012", "0.05", 0.05},
        {e.LESideAOrthotropicRatio, e.LEGlazingSideAOrthotropicRatio, "1.25", "1.25", "2", 2},
        {e.LESideAAnisotropicRatio, nullptr, "0.045", "", "0.06", 0.06},
        {e.LESideAPoissonsRatio, e.LEGlazingSideAPoissonsRatio, "0.31", "0.31", "0.25", 0.25},
        {e.EDSideAColourNumber, e.EDGlazingSideAColourNumber, "111", "111", "444", 444},
        {e.LECoreDensity, e.LEGlazingCoreDensity, "46", "46", "60", 60},
        {e.LECoreThickness, e.LEGlazingCoreThickness, "0.8", "0.76", "1.52", 0.00152},
        {e.LECoreModulus, e.LEGlazingCoreModulus, "3.5", "3.5", "5", 5e6},
        {e.LECoreEta, e.LEGlazingCoreEta, "0.100", "0.100", "0.2", 0.2},
        {e.LECorePlateau, e.LEGlazingCorePlateau, "12", "12", "8", 8},
        {e.LECorePoissonsRatio, e.LEGlazingCorePoissonsRatio, "0.20", "0.20", "0.3", 0.3},
        {e.EDCoreColourNumber, e.EDGlazingCoreColourNumber, "222", "222", "555", 555},
        {e.LESideBDensity, e.LEGlazingSideBDensity, "988", "988", "800", 800},
        {e.LESideBYoungs, e.LEGlazingSideBYoungs, "4.250", "4.250", "6", 6e9},
        {e.LESideBThickness, e.LEGlazingSideBThickness, "9.5", "9.5", "15", 0.015},
        {e.LESideBDamping, e.LEGlazingSideBDamping, "0.020", "0.020", "0.03", 0.03},
        {e.LESideBPoissonsRatio, e.LEGlazingSideBPoissonsRatio, "0.27", "0.27", "0.28", 0.28},
        {e.EDSideBColourNumber, e.EDGlazingSideBColourNumber, "333", "333", "666", 666}};
    // The materials page is checked first and then the glazing page, each on its user list.
    for (const bool glazing : {false, true}) {
        SCOPED_TRACE(glazing ? "glazing" : "materials");
        const int page = glazing ? 2 : 0;
        e.TFEPageControl->setCurrentIndex(page);
        e.Pages[static_cast<std::size_t>(page)].UserListButton->click();
        ASSERT_EQ(e.Pages[static_cast<std::size_t>(page)].NameEdit->text(), "Sandwich");
        // Reads the current record afresh on each call, from the glazing items or through the
        // materials view.
        auto stored = [&]() -> const TPlate& {
            return glazing ? Lists().WorkingList.GlazingItems[0] : WorkingMaterial(1);
        };
        for (const Case& c : cases) {
            // The anisotropic ratio has no glazing control, so that case is skipped on the glazing
            // page.
            if (QLineEdit* edit = glazing ? c.Glazing : c.Material) {
                SCOPED_TRACE(edit->objectName().toStdString());
                EXPECT_EQ(edit->text().toStdString(), glazing ? c.GlazingShown : c.MaterialShown);
            }
        }
        // Typing into a field changes its own value and no other.
        for (std::size_t i = 0; i < cases.size(); ++i) {
            if (QLineEdit* edit = glazing ? cases[i].Glazing : cases[i].Material) {
                SCOPED_TRACE(edit->objectName().toStdString());
                // The expected values are the record's current values with only entry i replaced,
                // so values typed in earlier cases carry forward.
                std::vector<double> expected = FaceValues(stored());
                expected[i] = cases[i].Stored;
                Type(edit, cases[i].Typed);
                const std::vector<double> values = FaceValues(stored());
                // All 21 values are compared, so a field that also writes to a neighbour fails at
                // that neighbour's index.
                for (std::size_t j = 0; j < values.size(); ++j)
                    EXPECT_DOUBLE_EQ(values[j], expected[j]) << j;
            }
        }
    }
}

TEST_F(EditorFixture, UndoAndRedoReturnAnEditAndTheRowItWasMadeIn)
{
    WriteUserMaterials(
        {OpenMaterial("First", MatType::Isotropic), OpenMaterial("Second", MatType::Isotropic)});
    TMaterialsEditorForm& e = Open();
    e.Pages[0].UserListButton->click();
    // The edit is made in row 2 and the current row then moves to row 1, so the undo must bring
    // the row back as well.
    e.Pages[0].Grid->setCurrentCell(2, 0);
    Type(e.LESideAThickness, "25");
    e.Pages[0].Grid->setCurrentCell(1, 0);
    e.SBUndo->click();
    EXPECT_EQ(e.TFEPageControl->currentIndex(), 0);
    EXPECT_EQ(e.Pages[0].Grid->currentRow(), 2);
    // The undo restores the record's 0.006 m and the field's "6.0", and makes redo available.
    EXPECT_DOUBLE_EQ(WorkingMaterial(2).SideA.Thickness, 0.006);
    EXPECT_EQ(e.LESideAThickness->text(), "6.0");
    EXPECT_TRUE(e.SBRedo->isEnabled());
    e.SBRedo->click();
    EXPECT_DOUBLE_EQ(WorkingMaterial(2).SideA.Thickness, 0.025);
    EXPECT_EQ(e.LESideAThickness->text(), "25.0");
}

TEST_F(EditorFixture, InInchesATouchedFieldDoesNotRoundTheOthers)
{
    WriteUserMaterials({OpenMaterial("Pane", MatType::Isotropic)});
    // UnitsOfMeasurement 1 selects the unit labels set next; 0.006 m shows as "0.24", that is
    // 0.006 / 0.0254 ≈ 0.236 rounded to two decimals.
    units.UnitsOfMeasurement = 1;
    SetUnitLabels(units, texts);
    TMaterialsEditorForm& e = Open();
    e.Pages[0].UserListButton->click();
    EXPECT_EQ(e.LESideAThickness->text(), "0.24");
    // The typed density converts to about 1000 kg/m³ and is checked only within 0.1, while the
    // untouched thickness must stay exactly 0.006 m rather than become the rounded 0.24 it shows.
    Type(e.LESideADensity, "62.43");
    const TPlate& stored = WorkingMaterial(1);
    EXPECT_DOUBLE_EQ(stored.SideA.Thickness, 0.006);
    EXPECT_NEAR(stored.SideA.Density, 1000.0, 0.1);
}

TEST_F(EditorFixture, TypeAndSecurityDecideWhichControlsAreOn)
{
    // The third OpenMaterial argument is the security setting: 1 shows "Locked " and 2 shows
    // "Orvel protected ", and both leave the fields and delete off.
    WriteUserMaterials(
        {OpenMaterial("Flat", MatType::Isotropic), OpenMaterial("Ortho", MatType::Orthotropic),
         OpenMaterial("Sandwich", MatType::ElasticCore), OpenMaterial("Corrugated", MatType::Corrugated),
         OpenMaterial("Locked", MatType::Isotropic, 1), OpenMaterial("Protected", MatType::Isotropic, 2)});
    TMaterialsEditorForm& e = Open();
    e.Pages[0].UserListButton->click();
    QTableWidget* grid = e.Pages[0].Grid;
    // Per row: whether the orthotropic ratio, the core and side B fields, the profile box and the
    // general fields are on, and the security label it shows.
    struct Case {
        int Row;
        bool Ortho, Core, Profile, Fields;
        const char* Label;
    } cases[] = {
        {1, false, false, false, true, ""},         {2, true, false, false, true, ""},
        {3, false, true, false, true, ""},          {4, false, false, true, true, ""},
        {5, false, false, false, false, "Locked "}, {6, false, false, false, false, "Orvel protected "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        grid->setCurrentCell(c.Row, 0);
        EXPECT_EQ(e.LESideAOrthotropicRatio->isEnabled(), c.Ortho) << c.Row;
        EXPECT_EQ(e.LECoreDensity->isEnabled(), c.Core) << c.Row;
        EXPECT_EQ(e.LESideBDensity->isEnabled(), c.Core) << c.Row;
        EXPECT_EQ(e.CBMaterialProfile->isEnabled(), c.Profile) << c.Row;
        EXPECT_EQ(e.LESideAThickness->isEnabled(), c.Fields) << c.Row;
        EXPECT_EQ(e.SBDelete->isEnabled(), c.Fields) << c.Row;
        EXPECT_EQ(e.Pages[0].SecurityLabel->text(), c.Label) << c.Row;
    }
    // A corrugated sheet hides the rib and valley widths.
    grid->setCurrentCell(4, 0);
    EXPECT_TRUE(e.EDMaterialProfileRibWidth->isHidden());
    EXPECT_FALSE(e.EDMaterialProfilePeriod->isHidden());
    // Move buttons: up off on the first row, down off on the last.
    grid->setCurrentCell(1, 0);
    EXPECT_FALSE(e.Pages[0].UpButton->isEnabled());
    EXPECT_TRUE(e.Pages[0].DownButton->isEnabled());
    grid->setCurrentCell(6, 0);
    EXPECT_TRUE(e.Pages[0].UpButton->isEnabled());
    EXPECT_FALSE(e.Pages[0].DownButton->isEnabled());
}

TEST_F(EditorFixture, ASandwichsCoreAndSecondSkinAreOnOnlyForASandwichOnBothPages)
{
    // A copy of the sandwich with only its sort changed, so that the type alone decides which
    // controls are on.
    TPlate single = Sandwich();
    single.Name = "Single";
    single.Sort = MatType::Isotropic;
    WriteUserMaterials({Sandwich(), single});
    WriteUserList(files.FileLocationUserGlazing, ListKind::Glazing, std::vector<TPlate>{Sandwich(), single},
                  WriteGlazingNode);
    TMaterialsEditorForm& e = Open();
    const struct {
        int Page;
        QLineEdit *CoreField, *SideBField;
        QWidget *CoreSwatch, *SideBSwatch, *CopyToSideA;
    } pages[] = {
        {0, e.LECoreDensity, e.LESideBDensity, e.PanelCoreDisplay, e.PanelSideBDisplay, e.SBCopyToSideA},
        {2, e.LEGlazingCoreDensity, e.LEGlazingSideBDensity, e.PanelGlazingCoreDisplay,
         e.PanelGlazingSideBDisplay, e.SBGlazingCopyToSideA}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.Page);
        e.TFEPageControl->setCurrentIndex(p.Page);
        const auto& c = e.Pages[static_cast<std::size_t>(p.Page)];
        c.UserListButton->click();
        // Returning to row 1 checks that the controls come back on after the single record turned
        // them off.
        for (const int row : {1, 2, 1}) {
            SCOPED_TRACE(row);
            c.Grid->setCurrentCell(row, 0);
            const bool sandwich = row == 1;
            EXPECT_EQ(p.CoreField->isEnabled(), sandwich);
            EXPECT_EQ(p.SideBField->isEnabled(), sandwich);
            EXPECT_EQ(p.CopyToSideA->isEnabled(), sandwich);
            EXPECT_EQ(p.CoreSwatch->isHidden(), !sandwich);
            EXPECT_EQ(p.SideBSwatch->isHidden(), !sandwich);
        }
    }
}

TEST_F(EditorFixture, ExpertModeShowsTheExpertControlsAndLetsProtectedRecordsBeSet)
{
    // Expert mode is set before Open, because the expert controls are shown or hidden when the
    // editor opens.
    options.ExpertMode = true;
    TMaterialsEditorForm& e = Open();
    for (const auto& c : e.Pages) {
        EXPECT_FALSE(c.ExpertSecurity->isHidden());
        EXPECT_FALSE(c.ManufacturerEdit->isHidden());
        EXPECT_EQ(c.Grid->height(), 420);
    }
    EXPECT_EQ(e.Pages[0].SecurityLabel->text(), "Expert Mode!");
    // The item index in the security list is the security setting: item 2, protected, is checked
    // for the shipped first record, and clicking item 0 sets 0.
    EXPECT_EQ(e.Pages[0].ExpertSecurity->item(2)->checkState(), Qt::Checked);
    EXPECT_FALSE(e.CbAbsorptionCategory->isHidden());

    // Opening the record from the security list makes its fields editable.
    emit e.Pages[0].ExpertSecurity->itemClicked(e.Pages[0].ExpertSecurity->item(0));
    EXPECT_EQ(WorkingMaterial(1).SecuritySetting, 0);
    EXPECT_TRUE(e.LESideAThickness->isEnabled());
    EXPECT_EQ(e.Pages[0].SecurityLabel->text(), "");
    EXPECT_EQ(e.Pages[0].ExpertSecurity->item(0)->checkState(), Qt::Checked);
}

TEST_F(EditorFixture, TheLockTogglesOpenAndLockedButNeverProtected)
{
    WriteUserMaterials(
        {OpenMaterial("Open", MatType::Isotropic), OpenMaterial("Protected", MatType::Isotropic, 2)});
    TMaterialsEditorForm& e = Open();
    e.Pages[0].UserListButton->click();
    // The lock switches 0 to 1 and back to 0; on a record with setting 2 a click leaves it at 2.
    e.Pages[0].LockButton->click();
    EXPECT_EQ(WorkingMaterial(1).SecuritySetting, 1);
    EXPECT_FALSE(e.LESideAThickness->isEnabled());
    e.Pages[0].LockButton->click();
    EXPECT_EQ(WorkingMaterial(1).SecuritySetting, 0);
    e.Pages[0].Grid->setCurrentCell(2, 0);
    e.Pages[0].LockButton->click();
    EXPECT_EQ(WorkingMaterial(2).SecuritySetting, 2);
}

TEST_F(EditorFixture, ChoosingACoreFillsTheCoreAndGuardsAnUnnamedFirstCore)
{
    TPlate sandwich = OpenMaterial("Sandwich", MatType::ElasticCore);
    WriteUserMaterials({sandwich});
    TMaterialsEditorForm& e = Open();
    e.Pages[0].UserListButton->click();
    ASSERT_TRUE(e.CBCoreType->isEnabled());
    // The core box offers the program list's cores, so choosing index 0 copies CoreItems[0] into
    // the sandwich's core.
    const TPlate& core = Lists().ProgramList.CoreItems[0];
    e.CBCoreType->setCurrentIndex(0);
    emit e.CBCoreType->activated(0);
    // The core description keeps at most the first 45 characters of the core's name.
    EXPECT_EQ(WorkingMaterial(1).Core.Description.str(), core.Name.substr(0, 45));
    EXPECT_DOUBLE_EQ(WorkingMaterial(1).Core.Density, core.Core.Density);
    EXPECT_DOUBLE_EQ(WorkingMaterial(1).Core.E, core.Core.E);

    // The first core without a name has no core before it: nothing is read.
    Lists().ProgramList.CoreItems[0].Name.clear();
    const double density = WorkingMaterial(1).Core.Density;
    e.CBCoreType->setItemText(0, "");
    e.CBCoreType->setCurrentIndex(0);
    emit e.CBCoreType->activated(0);
    EXPECT_DOUBLE_EQ(WorkingMaterial(1).Core.Density, density);

    // No cores at all.
    Lists().ProgramList.LastCore = -1;
    e.CBCoreType->clear();
    emit e.CBCoreType->activated(-1);
    EXPECT_DOUBLE_EQ(WorkingMaterial(1).Core.Density, density);
    EXPECT_TRUE(boxes.Shown.isEmpty()) << boxes.Shown.join("|").toStdString();
}

TEST_F(EditorFixture, TexturesAndColoursOfAFaceReachTheRecord)
{
    WriteUserMaterials({OpenMaterial("Board", MatType::Isotropic)});
    TMaterialsEditorForm& e = Open();
    e.Pages[0].UserListButton->click();
    TPlate& stored = WorkingMaterial(1);
    // DisplaySlots[0] holds side A's colour as shown on the page.
    EXPECT_EQ(e.DisplaySlots[0], stored.SideA.Colour);

    // The same colour chosen again stores nothing.
    e.ChooseColour = [](const QColor& start) { return std::optional<QColor>(start); };
    const int steps = Undo().UndoCount;
    emit e.PanelSideADisplay->clicked();
    EXPECT_EQ(Undo().UndoCount, steps);
    e.ChooseColour = [](const QColor&) { return std::optional<QColor>(QColor(255, 0, 0)); };
    emit e.PanelSideADisplay->clicked();
    // Red, QColor(255, 0, 0), is stored with red in the lowest byte: 0x0000FF.
    EXPECT_EQ(stored.SideA.Colour, 0x0000FF);
    EXPECT_EQ(e.DisplaySlots[0], 0x0000FF);

    // The texture dialog answers with the diagonal cross.
    QTimer::singleShot(0, [&] {
        e.TextureForm->RBDiagCrossBrush->setChecked(true);
        e.TextureForm->BTOk->click();
    });
    e.BTSideATexture->click();
    EXPECT_EQ(stored.SideA.Texture, 7);
}

// A record of a category the list does not offer shows none rather than the category of
// the record shown before it, and an edit of another field leaves its category alone.
TEST_F(EditorFixture, ACategoryTheListDoesNotOfferShowsAsNoneAndIsKept)
{
    TPlate board = OpenMaterial("Board", MatType::Isotropic);
    board.Category = MaterialCategory::Gypsum;
    TPlate underlay = OpenMaterial("Underlay mat", MatType::Isotropic);
    underlay.Category = MaterialCategory::Underlay;
    WriteUserMaterials({board, underlay});
    TMaterialsEditorForm& e = Open();
    e.Pages[0].UserListButton->click();
    e.Pages[0].Grid->setCurrentCell(1, 0);
    // The list offers Gypsum, so the first record shows it in the box.
    EXPECT_EQ(e.CbMaterialCategory->currentText(), "Gypsum");
    e.Pages[0].Grid->setCurrentCell(2, 0);
    // Index -1 means no entry is selected, rather than the Gypsum left over from the row shown
    // before.
    EXPECT_EQ(e.CbMaterialCategory->currentIndex(), -1);
    Type(e.LESideAThickness, "8");
    EXPECT_DOUBLE_EQ(WorkingMaterial(2).SideA.Thickness, 0.008);
    EXPECT_EQ(WorkingMaterial(2).Category, MaterialCategory::Underlay);
}

TEST_F(EditorFixture, FloorCoveringThicknessesAreLimited)
{
    options.ExpertMode = true;
    TMaterialsEditorForm& e = Open();
    e.TFEPageControl->setCurrentIndex(3);
    // In expert mode, clicking security item 0 sets the shipped covering to 0 so its fields can be
    // edited.
    emit e.Pages[3].ExpertSecurity->itemClicked(e.Pages[3].ExpertSecurity->item(0));
    TFloorCover& cover =
        Lists().WorkingList.FloorCoverItems[static_cast<std::size_t>(Lists().View.FloorCoversView[0].Index)];
    // 150 mm is above the 100 mm limit: a message ending in "100 mm " is shown, and 0.1 m is
    // stored and shown as "100.0".
    Type(e.LEFloorCoverGeneralThickness, "150");
    ASSERT_FALSE(boxes.Shown.isEmpty());
    EXPECT_TRUE(boxes.Shown.back().endsWith("100 mm ")) << boxes.Shown.back().toStdString();
    EXPECT_DOUBLE_EQ(cover.Thickness, 0.1);
    EXPECT_EQ(e.LEFloorCoverThickness->text(), "100.0");
    boxes.Shown.clear();
    // Exactly 100 mm shows no message, so the limit itself is allowed.
    Type(e.LEFloorCoverThickness, "100");
    EXPECT_TRUE(boxes.Shown.isEmpty());
    // The underlay limit is 90 mm: 95 is stored as 0.09 m and the message names 90.
    Type(e.LEUnderlayGeneralThickness, "95");
    EXPECT_DOUBLE_EQ(cover.UnderlayThickness, 0.09);
    ASSERT_FALSE(boxes.Shown.isEmpty());
    EXPECT_TRUE(boxes.Shown.back().contains("90"));
}

TEST_F(EditorFixture, MeasuredBandsAreStoredFromTheTable)
{
    const TFloorCover& cover = OpenFirstFloorCoverForEditing();
    TMaterialsEditorForm& e = *editor;
    const int steps = Undo().UndoCount;
    e.SGFloorData->item(5, 3)->setText("-"); // 100 Hz, while a negative number is typed
    EXPECT_EQ(cover.MeasuredDeltaL[8], 0.0);
    e.SGFloorData->item(5, 3)->setText("-2");
    EXPECT_EQ(cover.MeasuredDeltaL[8], -2.0);
    EXPECT_EQ(Undo().UndoCount, steps + 1); // one step for edits in one row
    e.SGFloorData->item(6, 3)->setText("4.5");
    EXPECT_EQ(cover.MeasuredDeltaL[9], 4.5);
    // The undo history holds at most UndoSteps steps, so the count is capped there.
    EXPECT_EQ(Undo().UndoCount, std::min(steps + 2, UndoSteps));
}

TEST_F(EditorFixture, TakingARecordOutOfTheViewedRegionsTakesItOutOfTheGrid)
{
    WriteUserMaterials(
        {OpenMaterial("Everywhere", MatType::Isotropic), OpenMaterial("Also", MatType::Isotropic)});
    // Only Sweden is viewed; both records written by OpenMaterial show, as the three rows checked
    // below prove.
    editorState.Regions.All = false;
    editorState.Regions.Flags[static_cast<std::size_t>(CountrySetting::Sweden)] = true;
    TMaterialsEditorForm& e = Open();
    e.Pages[0].UserListButton->click();
    ASSERT_EQ(e.Pages[0].Grid->rowCount(), 3);
    // The queued function drives the modal regions dialog once it is open: it unchecks Sweden and
    // clicks OK.
    QTimer::singleShot(0, [&] {
        auto* dialog = e.findChild<QDialog*>("FMMaterialRegionsProperty");
        auto* list = dialog->findChild<QListWidget*>("CLBSetRegions");
        list->item(static_cast<int>(CountrySetting::Sweden))->setCheckState(Qt::Unchecked);
        dialog->findChild<QPushButton*>("BTOk")->click();
    });
    // Clicking the region list opens that dialog for the current record, which is the first one.
    emit e.Pages[0].RegionList->itemClicked(e.Pages[0].RegionList->item(0));
    EXPECT_FALSE(
        Lists().WorkingList.MaterialItems[0].Region[static_cast<std::size_t>(CountrySetting::Sweden)]);
    // The record has left the viewed regions, so only "Also" is left in the grid.
    EXPECT_EQ(e.Pages[0].Grid->rowCount(), 2);
    EXPECT_EQ(e.Pages[0].Grid->item(1, 0)->text(), "Also");
}

// Escape (and the close box) ask before changed lists are dropped; unchanged lists close at once.
TEST_F(EditorFixture, EscapeAsksBeforeChangedListsAreDropped)
{
    WriteUserMaterials({OpenMaterial("Board", MatType::Isotropic)});
    TMaterialsEditorForm& e = Open();
    // The key is sent straight to the editor, as a key press the editor handles itself.
    auto escape = [&e] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&e, &key);
    };
    e.Pages[0].UserListButton->click();
    Type(e.LESideAThickness, "30");
    ASSERT_DOUBLE_EQ(WorkingMaterial(1).SideA.Thickness, 0.03);

    // SaveAnswers is the queue of answers to the save question, used in order.
    boxes.SaveAnswers = {SaveChoice::Cancel};
    escape();
    EXPECT_EQ(boxes.Asked.size(), 1);
    EXPECT_TRUE(e.isVisible()) << "cancelling the question keeps the editor open";
    EXPECT_DOUBLE_EQ(WorkingMaterial(1).SideA.Thickness, 0.03);

    boxes.SaveAnswers = {SaveChoice::Discard};
    escape();
    EXPECT_EQ(boxes.Asked.size(), 2);
    EXPECT_FALSE(e.isVisible());
    EXPECT_EQ(e.result(), QDialog::Rejected);
    // Discard closes as a rejection, and the user list goes back to the file's 0.006 m.
    EXPECT_DOUBLE_EQ(Lists().UserList.MaterialItems[0].SideA.Thickness, 0.006);

    // Saving writes the lists and closes as OK does.
    e.show();
    e.Pages[0].UserListButton->click();
    Type(e.LESideAThickness, "25");
    // Save writes the lists, so the 25 mm is read back from the file after the editor is shown
    // again.
    boxes.SaveAnswers = {SaveChoice::Save};
    escape();
    EXPECT_FALSE(e.isVisible());
    EXPECT_EQ(e.result(), QDialog::Accepted);
    e.show();
    e.Pages[0].UserListButton->click();
    EXPECT_DOUBLE_EQ(WorkingMaterial(1).SideA.Thickness, 0.025) << "read back from the file";

    boxes.Asked.clear();
    // The lists now match the files, so Escape closes without asking.
    escape();
    EXPECT_TRUE(boxes.Asked.isEmpty()) << "nothing changed: nothing to ask";
    EXPECT_FALSE(e.isVisible());
}

TEST_F(EditorFixture, CancelRestoresTheListsAndRegionsTurnItIntoOk)
{
    WriteUserMaterials({OpenMaterial("Board", MatType::Isotropic)});
    TMaterialsEditorForm& e = Open();
    e.Pages[0].UserListButton->click();
    Type(e.LESideAThickness, "30");
    // Cancel puts the lists back as they were when the editor was shown.
    e.BTCancel->click();
    EXPECT_EQ(e.result(), QDialog::Rejected);
    EXPECT_DOUBLE_EQ(Lists().UserList.MaterialItems[0].SideA.Thickness, 0.006);

    e.show();
    // Even a cancelled regions dialog sets ReloadOrvelFilesOnClose, and after that Cancel ends as
    // Accepted.
    QTimer::singleShot(0, [&] { e.RegionSettingsForm->BTCancel->click(); });
    e.Regions1->trigger();
    EXPECT_TRUE(e.ReloadOrvelFilesOnClose);
    e.BTCancel->click();
    EXPECT_EQ(e.result(), QDialog::Accepted);

    // Each showing starts with an empty history, and OK asks about saving only when the
    // lists differ from the files.
    e.show();
    // Each showing starts with an empty undo history.
    EXPECT_FALSE(e.SBUndo->isEnabled());
    EXPECT_EQ(Undo().UndoCount, 0);
    boxes.Asked.clear();
    e.BTOk->click();
    EXPECT_EQ(e.result(), QDialog::Accepted);
    EXPECT_TRUE(boxes.Asked.isEmpty());
}

TEST_F(EditorFixture, SavingIsOfferedWhenTheListsDifferFromTheFilesWhateverTheUndoHistory)
{
    WriteUserMaterials({OpenMaterial("Board", MatType::Isotropic)});
    TMaterialsEditorForm& e = Open();
    e.Pages[0].UserListButton->click();
    // An edit undone again leaves nothing to save.
    Type(e.LESideAThickness, "30");
    e.SBUndo->click();
    boxes.Asked.clear();
    e.Save1->trigger();
    EXPECT_TRUE(boxes.Asked.isEmpty());

    // More edits than the history holds: undoing all it holds still leaves a change.
    for (int i = 1; i <= UndoSteps + 1; ++i)
        Type(e.LESideAThickness, QString::number(10 + i));
    while (e.SBUndo->isEnabled())
        e.SBUndo->click();
    EXPECT_DOUBLE_EQ(WorkingMaterial(1).SideA.Thickness, 0.011);
    // Answers is the queue of yes or no replies; true agrees to save.
    boxes.Answers = {true};
    e.BTOk->click();
    ASSERT_EQ(boxes.Asked.size(), 1);
    auto onDisk = std::make_unique<TMaterialsList>();
    ASSERT_TRUE(ReadEditorListFile(ListKind::Materials, files.FileLocationUserMaterials, *onDisk));
    EXPECT_DOUBLE_EQ(onDisk->MaterialItems[0].SideA.Thickness, 0.011);
}

TEST_F(EditorFixture, AFileThatCannotBeWrittenIsReportedAndTheWindowStaysOpen)
{
    WriteUserMaterials({OpenMaterial("Board", MatType::Isotropic)});
    TMaterialsEditorForm& e = Open();
    e.Pages[0].UserListButton->click();
    Type(e.LESideAThickness, "30");
    // The glazing user list now points into a folder that does not exist.
    const fs::path unwritable = scratch / "missing folder" / "User Glazing.xml";
    // The glazing user list now points into a folder that does not exist, so its write must fail.
    files.FileLocationUserGlazing = unwritable;
    boxes.Answers = {true};
    e.BTOk->click();
    // The failed write keeps the window open and shows a message naming the path.
    EXPECT_TRUE(e.isVisible());
    ASSERT_FALSE(boxes.Shown.isEmpty());
    EXPECT_TRUE(boxes.Shown.back().contains(QString::fromStdString(unwritable.string())));
    // The other files were written.
    auto onDisk = std::make_unique<TMaterialsList>();
    ASSERT_TRUE(ReadEditorListFile(ListKind::Materials, files.FileLocationUserMaterials, *onDisk));
    EXPECT_DOUBLE_EQ(onDisk->MaterialItems[0].SideA.Thickness, 0.03);
    // Cancel closes the editor, which stayed open after the failed write.
    e.BTCancel->click();
}

TEST_F(EditorFixture, OkSavesTheListsAfterAYesAndLeavesThemAfterANo)
{
    WriteUserMaterials({OpenMaterial("Board", MatType::Isotropic)});
    TProgressBarForm progress(texts);
    TMaterialsEditorForm& e = Open();
    e.ProgressWindow = &progress;
    e.Pages[0].UserListButton->click();
    Type(e.LESideAThickness, "18");
    // A No to the save question still closes as Accepted, and the file keeps its 0.006 m.
    boxes.Answers = {false};
    e.BTOk->click();
    EXPECT_EQ(e.result(), QDialog::Accepted);
    auto onDisk = std::make_unique<TMaterialsList>();
    ASSERT_TRUE(ReadEditorListFile(ListKind::Materials, files.FileLocationUserMaterials, *onDisk));
    EXPECT_DOUBLE_EQ(onDisk->MaterialItems[0].SideA.Thickness, 0.006);

    e.show();
    // The user list choice holds from the previous showing, so row 1 is the user record again.
    e.Pages[0].Grid->setCurrentCell(1, 0);
    Type(e.LESideAThickness, "18");
    boxes.Answers = {true};
    e.BTOk->click();
    ASSERT_TRUE(ReadEditorListFile(ListKind::Materials, files.FileLocationUserMaterials, *onDisk));
    EXPECT_EQ(onDisk->LastMaterial, 0);
    EXPECT_DOUBLE_EQ(onDisk->MaterialItems[0].SideA.Thickness, 0.018);
    // The damping read from the file is the exact 0.0004, not the rounded "0.000" shown.
    EXPECT_DOUBLE_EQ(onDisk->MaterialItems[0].SideA.eta, 0.0004);
    // The program lists are written whole as well.
    ASSERT_TRUE(ReadEditorListFile(ListKind::Materials, files.OrvelMaterialsFile, *onDisk));
    EXPECT_EQ(onDisk->LastMaterial, Lists().ProgramList.LastMaterial);
}

// Enter in a field confirms the value typed there and nothing else: only a click on OK
// asks about saving and closes the editor.
TEST_F(EditorFixture, EnterInAFieldStoresItAndLeavesTheEditorOpen)
{
    TMaterialsEditorForm& e = Open();
    // After DuplicateClick the materials page shows the user list; the name of the current row is
    // kept so the test can check that the key presses leave it the current record.
    e.DuplicateClick(MEListCategory::MaterialsList);
    ASSERT_EQ(Lists().ShownList[0], UserListCode);
    const std::string copied = WorkingMaterial(e.Pages[0].Grid->currentRow()).Name;

    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key == Qt::Key_Return ? "Return" : "Enter");
        e.LESideADensity->setFocus();
        e.LESideADensity->setText(key == Qt::Key_Return ? "650" : "720");
        // Marking the text modified makes the field count as typed into, which setText alone does
        // not do.
        e.LESideADensity->setModified(true);
        // The keypad Enter key arrives with KeypadModifier, as a real key press would.
        QKeyEvent press(QEvent::KeyPress, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QApplication::sendEvent(e.LESideADensity, &press);
        EXPECT_TRUE(boxes.Asked.isEmpty()) << boxes.Asked.join("\n").toStdString();
        EXPECT_TRUE(e.isVisible());
        const TPlate& copy = WorkingMaterial(e.Pages[0].Grid->currentRow());
        EXPECT_EQ(copy.Name, copied);
        EXPECT_DOUBLE_EQ(copy.SideA.Density, key == Qt::Key_Return ? 650 : 720);
    }
    // The child dialogs keep their own OK.
    for (QPushButton* button : e.findChildren<QPushButton*>())
        EXPECT_FALSE(button->window() == &e && button->isDefault()) << button->objectName().toStdString();

    boxes.Answers = {true};
    e.BTOk->click();
    EXPECT_EQ(boxes.Asked.size(), 1);
    EXPECT_EQ(e.result(), QDialog::Accepted);
    auto onDisk = std::make_unique<TMaterialsList>();
    ASSERT_TRUE(ReadEditorListFile(ListKind::Materials, files.FileLocationUserMaterials, *onDisk));
    EXPECT_EQ(onDisk->MaterialItems[static_cast<std::size_t>(onDisk->LastMaterial)].Name, copied);
    // Both key presses stored their value; the last one, 720, is what the file holds for the last
    // record.
    EXPECT_DOUBLE_EQ(onDisk->MaterialItems[static_cast<std::size_t>(onDisk->LastMaterial)].SideA.Density, 720);
}

// A user list longer than the editor takes is shown in part with a word, and no save
// writes the cut list over the whole file.
TEST_F(EditorFixture, AListTooLongToHoldIsSaidSoAndKeptWholeOnDisk)
{
    std::vector<TPlate> plates;
    // 99 records more than MaterialsCapacity, so the list cannot be held whole.
    for (int i = 0; i < MaterialsCapacity + 99; ++i)
        plates.push_back(OpenMaterial("Board " + std::to_string(i), MatType::Isotropic));
    WriteUserMaterials(plates);
    const std::string whole = ReadWholeFileText(files.FileLocationUserMaterials);

    TMaterialsEditorForm& e = Open();
    // Opening shows one message naming the file, the number of records in it and the number the
    // editor holds.
    ASSERT_EQ(boxes.Shown.size(), 1);
    const QString said = boxes.Shown[0];
    EXPECT_TRUE(said.contains(QString::fromStdString(files.FileLocationUserMaterials.string())))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QString::number(MaterialsCapacity + 99))) << said.toStdString();
    EXPECT_TRUE(said.contains(QString::number(MaterialsCapacity))) << said.toStdString();

    e.Pages[0].UserListButton->click();
    Type(e.LESideAThickness, "30");
    // An edit on the glazing page as well, so that OK has a list it must write.
    e.TFEPageControl->setCurrentIndex(static_cast<int>(MEListCategory::GlazingList));
    Type(e.LEGlazingName, "Renamed pane");
    boxes.Answers = {true};
    e.BTOk->click();
    EXPECT_EQ(boxes.Asked.size(), 1);
    EXPECT_EQ(e.result(), QDialog::Accepted);
    // The cut user list is not written, so the file keeps its text even though the save was agreed
    // to; the edited program glazing list is written.
    EXPECT_TRUE(SameText(ReadWholeFileText(files.FileLocationUserMaterials), whole));
    auto onDisk = std::make_unique<TMaterialsList>();
    ASSERT_TRUE(ReadEditorListFile(ListKind::Glazing, files.OrvelGlazingFile, *onDisk));
    EXPECT_EQ(onDisk->GlazingItems[0].Name, "Renamed pane");
}

TEST_F(EditorFixture, OkReloadsTheDatabasesBehindTheProgressWindowAndCancelDoesNot)
{
    TProgressBarForm progress(texts);
    // The editor is built directly rather than by Open, so ShowThenReload is the one that shows
    // it.
    editor = std::make_unique<TMaterialsEditorForm>(editorState, settings, files, units, options, texts);
    editor->ProgressWindow = &progress;
    int loads = 0;
    TReloadSteps steps;
    steps.Progress = &progress;
    steps.Load = [&] { ++loads; };
    bool reset = false;
    steps.ResetToInitialConditions = [&] { reset = true; };

    // The queued click closes the modal editor once it is shown; Cancel leads to no load.
    QTimer::singleShot(0, [&] { editor->BTCancel->click(); });
    EXPECT_FALSE(ShowThenReload(*editor, steps, texts));
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(progress.ProgressBar1->value(), 8000);

    // OK leads to one load and the reset to initial conditions, and the progress window is hidden
    // at the end.
    QTimer::singleShot(0, [&] { editor->BTOk->click(); });
    EXPECT_TRUE(ShowThenReload(*editor, steps, texts, 0.6));
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(reset);
    EXPECT_FALSE(progress.isVisible());
}

} // namespace
