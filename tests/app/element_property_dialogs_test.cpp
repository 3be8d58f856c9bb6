// The layer material dialog and the property grid edit copies of the construction: OK or
// Close hands back checked values and the window recalculates with them, Cancel leaves
// every record as it was, a value the models cannot take is refused by its name. A right
// click on the cross-section opens the grid on the element drawn there; the copy command
// puts the copy rectangle on the clipboard.

#include "laptop_window_fixture.h"

#include "app/cross_section_painter.h"
#include "app/cross_section_picking.h"
#include "app/language_switch.h"
#include "app/material_dialog.h"
#include "app/panel_page.h"
#include "app/picture_window.h"
#include "app/properties_grid.h"
#include "app/search_prompt.h"
#include "app/texture_chooser.h"

#include "engine/display_units.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Message boxes recorded; each modal dialog is handed to `Play`, which acts as the user.
class PlayingMessages : public RecordingMessages {
  public:
    // Stands in for running a modal dialog: counts it and lets Play act as the user; with no Play
    // set the code under test sees a cancel.
    int Run(QDialog& dialog) override
    {
        ++Dialogs;
        return Play ? Play(dialog) : QDialog::Rejected;
    }
    // Each test sets Play before the click that opens a dialog; lambdas that capture locals by
    // reference must not outlive them.
    std::function<int(QDialog&)> Play;
    int Dialogs = 0;
};

// Types into a field as the user would (the field counts as changed).
void Type(QLineEdit* field, const QString& text)
{
    field->setText(text);
}

// The base fixture provides window, state, messages and settings; SetUp calculates once so
// CurrentResult already holds a spectrum that tests can compare against.
class ElementDialogs : public LaptopWindowTest<PlayingMessages> {
  protected:
    void SetUp() override
    {
        LaptopWindowTest::SetUp();
        window->Calculate();
    }

    // Reads the window's live record, so after a dialog closes it shows exactly what the window
    // stored.
    const TPlate& FirstLayer() const { return window->Construction.Panels[0].Layers[0]; }
    // Type first, then page; processEvents lets queued handlers of both changes run before
    // Calculate, so the cross-section and result belong to the page shown.
    void ShowPage(int type, int page)
    {
        window->TsPartitionType->setCurrentIndex(type);
        window->PcConstruction->setCurrentIndex(page);
        QApplication::processEvents();
        window->Calculate();
    }
};

} // namespace

// ---------------------------------------------------------------------------------------
// The layer material dialog

TEST_F(ElementDialogs, MaterialDialogOkStoresTheTypedValuesAndTheWindowPredictsWithThem)
{
    // A copy of the whole construction is kept to rebuild the expected records by hand below.
    const TConstruction before = window->Construction;
    const spectrum beforeResult = window->CurrentResult.ResultSpectrum;
    // Thickness is typed in millimetres, so "20" must arrive in the record as 0.020 metres.
    messages.Play = [](QDialog& d) {
        auto& dialog = dynamic_cast<TFmMaterial&>(d);
        Type(dialog.Leaf1.Thickness, "20");
        Type(dialog.Leaf1.Density, "900");
        dialog.accept();
        return dialog.result();
    };
    // The click returns only after PlayingMessages::Run has let Play accept the dialog.
    window->PanelPages[0]->Layers[0].BbMaterialProps->click();
    ASSERT_EQ(messages.Dialogs, 1);
    // The joined messages are printed if any appeared, so an unexpected refusal is visible in the
    // failure.
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
    EXPECT_DOUBLE_EQ(FirstLayer().SideA.Thickness, 0.020);
    EXPECT_DOUBLE_EQ(FirstLayer().SideA.Density, 900);
    // The main window's field shows the new thickness.
    EXPECT_EQ(window->PanelPages[0]->Layers[0].EdThickness->text(), "20");
    const spectrum afterDialog = window->CurrentResult.ResultSpectrum;
    EXPECT_NE(afterDialog, beforeResult);
    EXPECT_GT(afterDialog[12], beforeResult[12]); // a heavier board insulates better below coincidence

    // The same values put into the records by hand predict the same spectrum.
    TConstruction expected = before;
    // Putting the same two values straight into the records and recalculating must give an
    // identical spectrum, proving the dialog stored nothing beyond them.
    expected.Panels[0].Layers[0].SideA.Thickness = 0.020;
    expected.Panels[0].Layers[0].SideA.Density = 900;
    window->Construction = expected;
    window->RefreshLayerFields();
    window->Calculate();
    EXPECT_EQ(window->CurrentResult.ResultSpectrum, afterDialog);
}

TEST_F(ElementDialogs, MaterialDialogCancelLeavesTheLayerAsItWasWhateverWasChanged)
{
    const TPlate before = FirstLayer();
    const spectrum beforeResult = window->CurrentResult.ResultSpectrum;
    messages.Play = [](QDialog& d) {
        auto& dialog = dynamic_cast<TFmMaterial&>(d);
        Type(dialog.Leaf1.Thickness, "20");
        Type(dialog.Leaf1.Damping, "abc"); // a field that does not convert never traps the user
        // The colour chooser is replaced by a stub answering 255, so ChoosePartColour changes the
        // dialog's copy without opening a colour window.
        dialog.ChooseColour = [](QWidget*, std::int32_t) { return std::optional<std::int32_t>(255); };
        dialog.ChoosePartColour(TFmMaterial::SideA);
        // Rejecting after a typed thickness, an unreadable damping and a new colour must leave
        // thickness, eta and colour of the record untouched and the result unchanged.
        dialog.reject();
        return dialog.result();
    };
    window->PanelPages[0]->Layers[0].BbMaterialProps->click();
    EXPECT_EQ(FirstLayer().SideA.Thickness, before.SideA.Thickness);
    EXPECT_EQ(FirstLayer().SideA.eta, before.SideA.eta);
    EXPECT_EQ(FirstLayer().SideA.Colour, before.SideA.Colour);
    EXPECT_EQ(window->CurrentResult.ResultSpectrum, beforeResult);
    EXPECT_TRUE(messages.Shown.isEmpty());
}

TEST_F(ElementDialogs, MaterialDialogRefusesValuesTheModelsCannotTakeAndStoresNothing)
{
    struct Case {
        // A pointer to a member of SideControls lets one table aim at a different field of Leaf1
        // in each case.
        QLineEdit* TFmMaterial::SideControls::*field;
        const char* typed;
        const char* message;
    };
    // Messages are matched with contains, so the shorter expectations accept any field name in
    // front of the rule.
    const Case cases[] = {
        {&TFmMaterial::SideControls::Thickness, "0", "Thickness (mm) must be greater than 0"},
        {&TFmMaterial::SideControls::Thickness, "-5", "Thickness (mm) must be greater than 0"},
        {&TFmMaterial::SideControls::Density, "abc", "'abc' is not a valid floating point value"},
        {&TFmMaterial::SideControls::Density, "0", "Density (kg/m3) must be greater than 0"},
        {&TFmMaterial::SideControls::Youngs, "-2", "must be greater than 0"},
        {&TFmMaterial::SideControls::Damping, "0", "must be greater than 0"},
        {&TFmMaterial::SideControls::Damping, "1.5", "must be at most 1"},
    };
    const TPlate before = FirstLayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Cleared on every case so the count of one message belongs to this attempt alone.
        messages.Shown.clear();
        bool stayedOpen = false;
        messages.Play = [&](QDialog& d) {
            auto& dialog = dynamic_cast<TFmMaterial&>(d);
            Type(dialog.Leaf1.Thickness, "20"); // a good value before the bad one is not stored either
            Type(dialog.Leaf1.*c.field, c.typed);
            // Accepting with a refused value must leave the result not Accepted (the dialog stays
            // open); the reject that follows closes it so the click returns.
            dialog.accept();
            stayedOpen = dialog.result() != QDialog::Accepted;
            dialog.reject();
            return dialog.result();
        };
        window->PanelPages[0]->Layers[0].BbMaterialProps->click();
        EXPECT_TRUE(stayedOpen);
        ASSERT_EQ(messages.Shown.size(), 1);
        EXPECT_TRUE(messages.Shown[0].contains(c.message)) << messages.Shown[0].toStdString();
        // The good thickness typed before the bad value must not be stored either.
        EXPECT_EQ(FirstLayer().SideA.Thickness, before.SideA.Thickness);
        EXPECT_EQ(FirstLayer().SideA.Density, before.SideA.Density);
    }
}

TEST_F(ElementDialogs, MaterialDialogKeepsUnchangedValuesAtFullPrecision)
{
    // More digits than the dialog shows: 0.01234 m appears as "12.3" mm and 2.5432e9 as "2.54",
    // each to three significant digits.
    window->Construction.Panels[0].Layers[0].SideA.Thickness = 0.01234;
    window->Construction.Panels[0].Layers[0].SideA.YoungsModulus = 2.5432e9;
    messages.Play = [](QDialog& d) {
        auto& dialog = dynamic_cast<TFmMaterial&>(d);
        EXPECT_EQ(dialog.Leaf1.Thickness->text(), "12.3");
        EXPECT_EQ(dialog.Leaf1.Youngs->text(), "2.54");
        // Accepting without touching the fields must keep the full-precision values rather than
        // rereading the rounded texts.
        dialog.accept();
        return dialog.result();
    };
    window->PanelPages[0]->Layers[0].BbMaterialProps->click();
    EXPECT_DOUBLE_EQ(FirstLayer().SideA.Thickness, 0.01234);
    EXPECT_DOUBLE_EQ(FirstLayer().SideA.YoungsModulus, 2.5432e9);
}

TEST_F(ElementDialogs, MaterialDialogShowsTheTabsOfTheLayerKindAndTheProfileModel)
{
    // Dialogs are built directly on a copy of the panel, so nothing here goes through messages or
    // changes the window's records.
    TMultiLayer panel = window->Construction.Panels[0];
    struct Case {
        MatType sort;
        bool core;
        bool profile;
    };
    // An isotropic layer shows neither core, side B nor profile tab; an elastic core shows core
    // and side B; a trapezoidal layer shows only the profile tab.
    for (const Case c : {Case{MatType::Isotropic, false, false}, Case{MatType::ElasticCore, true, false},
                         Case{MatType::Trapezoidal, false, true}}) {
        panel.Layers[0].Sort = c.sort;
        TFmMaterial dialog(panel, state.Lists, TMaterialDialogContext{}, window->Texts(), state.Options);
        EXPECT_EQ(dialog.PcMaterial->isTabVisible(dialog.PcMaterial->indexOf(dialog.CoreTab)), c.core);
        EXPECT_EQ(dialog.PcMaterial->isTabVisible(dialog.PcMaterial->indexOf(dialog.SideBTab)), c.core);
        EXPECT_EQ(dialog.PcMaterial->isTabVisible(dialog.PcMaterial->indexOf(dialog.MaterialProfileTab)),
                  c.profile);
    }
    // Crown to web: a profile of zero height whose period is rib plus valley has no web.
    struct Model {
        double ribW, ribL, ribV, ribH;
        bool lamWindle;
        const char* ratio;
        const char* algorithm;
    };
    // Rows two and three share their geometry and differ only in UseLamWindle, so the algorithm
    // label follows that flag; row four keeps the flag on yet shows Heckl at a ratio of 0.40. The
    // double space in "Heckl  algorithms" is part of the expected text.
    const Model models[] = {
        {0.1, 0.3, 0.2, 0.0, true, "Lc/Lw = 0.00", "Heckl  algorithms"},
        {0.05, 0.21, 0.1, 0.04, true, "Lc/Lw = 1.00", "Lam + Windle algorithms"},
        {0.05, 0.21, 0.1, 0.04, false, "Lc/Lw = 1.00", "Heckl  algorithms"},
        {0.02, 0.18, 0.1, 0.04, true, "Lc/Lw = 0.40", "Heckl  algorithms"},
    };
    for (const Model& m : models) {
        panel.Layers[0].Sort = MatType::Trapezoidal;
        // SetProfile takes height before valley, the reverse of the field order in Model.
        SetProfile(panel.Layers[0].Profile, "P", m.ribW, m.ribL, m.ribH, m.ribV);
        TMaterialDialogContext context;
        context.UseLamWindle = m.lamWindle;
        TFmMaterial dialog(panel, state.Lists, context, window->Texts(), state.Options);
        EXPECT_EQ(dialog.LbLcLw->text(), m.ratio);
        EXPECT_EQ(dialog.LbAlgorithm->text(), m.algorithm);
    }
}

TEST_F(ElementDialogs, MaterialDialogCoreChoiceAndTextureReachTheLayerOnlyWithOk)
{
    TMultiLayer panel = window->Construction.Panels[0];
    panel.Layers[0].Sort = MatType::ElasticCore;
    panel.Layers[0].SideA.Texture = 0;
    TFmMaterial dialog(panel, state.Lists, TMaterialDialogContext{}, window->Texts(), state.Options);
    // ChooseCore copies the list record into the dialog's own layer, which Layer() reports.
    dialog.ChooseCore(1); // the rubber underlay of the small list
    EXPECT_EQ(std::string(dialog.Layer().Core.Description), "Rubber underlay");
    EXPECT_DOUBLE_EQ(dialog.Layer().Core.T, 0.01);
    EXPECT_DOUBLE_EQ(dialog.Layer().Core.Density, 900);
    // A stub texture chooser answering 3 stands in for the texture window.
    dialog.ChooseTexture = [](QWidget*, std::int32_t, std::int32_t) {
        return std::optional<std::int32_t>(3);
    };
    dialog.ChoosePartTexture(TFmMaterial::SideA);
    EXPECT_EQ(dialog.Layer().SideA.Texture, 3);
    // An empty optional is how the stub reports a cancelled chooser.
    dialog.ChooseTexture = [](QWidget*, std::int32_t, std::int32_t) { return std::optional<std::int32_t>(); };
    dialog.ChoosePartTexture(TFmMaterial::SideA);
    EXPECT_EQ(dialog.Layer().SideA.Texture, 3); // a cancelled chooser changes nothing
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(dialog.Layer().Core.T, 0.01); // the shown core values are not read back rounded
}

// ---------------------------------------------------------------------------------------
// Picking in the cross-section and the property grid

namespace {

// The middle of interval i (from 1) of a list of bounds.
template <std::size_t N> int Middle(const std::array<int, N>& bounds, int i)
{
    // Integer division truncates: bounds 10 and 21 with i = 1 give 15.
    return (bounds[static_cast<std::size_t>(i - 1)] + bounds[static_cast<std::size_t>(i)]) / 2;
}

// A right press on the picture where it shows the drawing point `at`.
void RightPressAt(TPictureWindow& picture, QPoint at)
{
    // The half-pixel offset aims at the centre of the drawing pixel, so mapping through the fit
    // scale and back lands on that same point; sendEvent delivers the press at once.
    const QPointF shown = picture.Fit().ToWidget(QPointF(at) + QPointF(0.5, 0.5));
    QMouseEvent press(QEvent::MouseButtonPress, shown, picture.mapToGlobal(shown), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&picture, &press);
}

} // namespace

TEST_F(ElementDialogs, RightClickOpensTheGridOnTheElementDrawnThere)
{
    struct Case {
        int type;
        int along;  // interval along the depth
        int across; // interval across it
        TPickedElement expected;
    };
    // Expected values are {Target, Cavity, Panel, Layer}. On a wall, interval 7 along the depth is
    // the cavity, where the first and third intervals across are absorber and the second is frame;
    // interval 8 is the first layer of panel 2.
    const Case cases[] = {
        {PartitionType::Wall, 1, 1, {PropertyTargets::Layer, 0, 1, 1}},
        {PartitionType::Wall, 7, 1, {PropertyTargets::Absorber, 0, 1, 1}},
        {PartitionType::Wall, 7, 2, {PropertyTargets::Frame, 0, 1, 1}},
        {PartitionType::Wall, 7, 3, {PropertyTargets::Absorber, 0, 1, 1}},
        {PartitionType::Wall, 8, 1, {PropertyTargets::Layer, 0, 2, 1}},
        // Ceilings and floors edit the cavity records their calculations read.
        // Lying pictures start the joists at the first cross bound: between the first two joists.
        {PartitionType::Ceiling, 7, 3, {PropertyTargets::Absorber, 3, 1, 1}},
        {PartitionType::Floor, 7, 2, {PropertyTargets::Frame, 3, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " interval " << c.along << "/" << c.across);
        ShowPage(c.type, ConstructionPage::Panel2);
        const TCrossSection& drawing = window->CrossSection;
        // Each interval must have width, or its middle would sit on a bound and the pick would be
        // ambiguous.
        ASSERT_LT(drawing.LayerBounds[static_cast<std::size_t>(c.along - 1)],
                  drawing.LayerBounds[static_cast<std::size_t>(c.along)]);
        ASSERT_LT(drawing.CrossBounds[static_cast<std::size_t>(c.across - 1)],
                  drawing.CrossBounds[static_cast<std::size_t>(c.across)]);
        const int along = Middle(drawing.LayerBounds, c.along);
        const int across = Middle(drawing.CrossBounds, c.across);
        // Walls are drawn with depth along x; ceilings and floors are drawn lying, so the two
        // coordinates swap.
        const QPoint point = c.type == PartitionType::Wall ? QPoint(along, across) : QPoint(across, along);
        std::optional<TPropertyContext> opened;
        messages.Play = [&](QDialog& d) {
            opened = dynamic_cast<TFmProperties&>(d).Context();
            // The grid is closed at once; only the context it opened with is kept.
            return int(QDialog::Rejected);
        };
        const int calculations = window->CalculationCount();
        // Where the picture, shrunk to the panel, shows that point.
        RightPressAt(*window->PictureWindow, point);
        ASSERT_TRUE(opened.has_value());
        const TPickedElement got{opened->Target, opened->Cavity, opened->Panel, opened->Layer};
        // Only layer picks compare all four fields; for absorber and frame only target and cavity
        // are checked.
        if (c.expected.Target == PropertyTargets::Layer) {
            EXPECT_EQ(got, c.expected);
        } else {
            EXPECT_EQ(got.Target, c.expected.Target);
            EXPECT_EQ(got.Cavity, c.expected.Cavity);
        }
        // However the grid was closed, the window recalculates.
        EXPECT_GT(window->CalculationCount(), calculations);
    }
}

TEST_F(ElementDialogs, ClickOutsideEveryIntervalKeepsThePreviousPickAndARealClickReachesThePicking)
{
    ShowPage(PartitionType::Wall, ConstructionPage::Panel2);
    const TCrossSection& drawing = window->CrossSection;
    std::optional<TPropertyContext> opened;
    messages.Play = [&](QDialog& d) {
        opened = dynamic_cast<TFmProperties&>(d).Context();
        return int(QDialog::Rejected);
    };
    // Interval 8 along and 1 across is the first layer of the second panel, as in the wall cases
    // above.
    const QPoint onSecondPanel(Middle(drawing.LayerBounds, 8), Middle(drawing.CrossBounds, 1));
    RightPressAt(*window->PictureWindow, onSecondPanel);
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(opened->Panel, 2);
    opened.reset();
    // Calling the handler directly with a point outside every interval still opens the grid, on
    // the previous pick: panel 2 and pick index 8 stay.
    window->PictureWindowMouseDown(QPoint(5000, 5000), Qt::RightButton);
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(opened->Panel, 2);
    EXPECT_EQ(window->Pick.Index, 8);
    // A left press picks nothing.
    opened.reset();
    // A left press must open no grid.
    window->PictureWindowMouseDown(onSecondPanel, Qt::LeftButton);
    EXPECT_FALSE(opened.has_value());
}

TEST(CrossSectionPicking, PicksOfGlazingPorousMaterialAndTheLayersOfPanelThree)
{
    // The current element, {Target 0, Cavity 0, Panel 2, Layer 4}, is what a pick that names no
    // element of its own falls back to.
    const TPickedElement current{0, 0, 2, 4};
    struct Case {
        int type;
        int index;
        TPickedElement expected;
    };
    const Case cases[] = {
        {4, 1, {0, 0, 5, 1}},  {4, 2, {2, 6, 2, 1}}, {4, 3, {0, 0, 6, 1}}, {4, 4, {2, 7, 2, 1}},
        {4, 6, {0, 0, 7, 1}},  {5, 1, {3, 0, 2, 4}}, {5, 2, {0, 0, 2, 4}}, {0, 16, {0, 0, 3, 2}},
        {3, 14, {2, 4, 2, 4}}, {0, 0, {0, 0, 2, 4}}, // before any pick: the current layer
        {0, 21, {0, 0, 2, 4}},                       // past the sixth layer of panel 3: no layer of its own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " index " << c.index);
        // PickedElement depends only on the pick, its type and the current element, so no window
        // is needed.
        EXPECT_EQ(PickedElement(TPick{c.index, 0}, c.type, current), c.expected);
    }
}

TEST_F(ElementDialogs, GridEditOfACeilingCavityChangesThePrediction)
{
    // Cavity 3 is the record a ceiling's absorber edits, as the picking cases show.
    ShowPage(PartitionType::Ceiling, ConstructionPage::Panel2);
    const spectrum before = window->CurrentResult.ResultSpectrum;
    const double resistivity = window->Construction.Cavities[3].Absorber.FlowResistivity;
    messages.Play = [](QDialog& d) {
        auto& grid = dynamic_cast<TFmProperties&>(d);
        // Row 1 of the absorber page is the flow resistivity, as the stored value after accepting
        // shows.
        grid.SetValue(1, "40000");
        grid.accept();
        return grid.result();
    };
    window->ShowPropertyGrid(TPickedElement{PropertyTargets::Absorber, 3, 1, 1});
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
    // Guards that 40000 really differs from the start value; otherwise the equality below would
    // prove nothing.
    EXPECT_NE(resistivity, 40000);
    EXPECT_DOUBLE_EQ(window->Construction.Cavities[3].Absorber.FlowResistivity, 40000);
    EXPECT_NE(window->CurrentResult.ResultSpectrum, before);
}

TEST_F(ElementDialogs, GridCloseStoresCheckedValuesCancelAndRefusalsStoreNothing)
{
    const TPlate before = FirstLayer();
    const TPickedElement firstLayer{PropertyTargets::Layer, 0, 1, 1};
    // Cancel after a typed value, a material chosen by name in capitals and a colour.
    messages.Play = [](QDialog& d) {
        auto& grid = dynamic_cast<TFmProperties&>(d);
        grid.SetValue(1, "900");
        // The name is matched without regard to case, and the layer takes the list's own spelling.
        grid.ChooseMaterial("CONCRETE 150MM");
        EXPECT_EQ(grid.Construction().Panels[0].Layers[0].Name, "Concrete 150mm");
        grid.ChooseColour = [](QWidget*, std::int32_t) { return std::optional<std::int32_t>(255); };
        // Picking cell 8, the colour row, calls the stubbed chooser instead of a colour window.
        grid.PickCell(8);
        grid.reject();
        return grid.result();
    };
    window->ShowPropertyGrid(firstLayer);
    EXPECT_EQ(FirstLayer().Name, before.Name);
    EXPECT_EQ(FirstLayer().SideA.Density, before.SideA.Density);
    EXPECT_EQ(FirstLayer().SideA.Colour, before.SideA.Colour);

    // Refused values keep the grid open with a message naming them.
    struct Case {
        int row;
        const char* typed;
        const char* message;
    };
    // Rows 1 and 9 are density and texture; a texture outside 0 to 7 is refused by its range.
    const Case refused[] = {{1, "0", "must be greater than 0"},
                            {1, "x", "'x' is not a valid floating point value"},
                            {3, "-0.1", "must be greater than 0"},
                            {9, "12", "must lie between 0 and 7"}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.typed);
        messages.Shown.clear();
        messages.Play = [&](QDialog& d) {
            auto& grid = dynamic_cast<TFmProperties&>(d);
            grid.SetValue(c.row, c.typed);
            grid.accept();
            EXPECT_NE(grid.result(), QDialog::Accepted);
            grid.reject();
            return grid.result();
        };
        window->ShowPropertyGrid(firstLayer);
        ASSERT_EQ(messages.Shown.size(), 1);
        EXPECT_TRUE(messages.Shown[0].contains(c.message)) << messages.Shown[0].toStdString();
    }
    // After all the refused attempts the density is still the original.
    EXPECT_EQ(FirstLayer().SideA.Density, before.SideA.Density);

    // Close: the density typed, the texture chosen in the texture window, linings kept in range.
    messages.Play = [](QDialog& d) {
        auto& grid = dynamic_cast<TFmProperties&>(d);
        grid.SetValue(1, "900");
        grid.ChooseTexture = [](QWidget*, std::int32_t, std::int32_t) {
            return std::optional<std::int32_t>(3);
        };
        // Picking cell 9 runs the stubbed texture chooser, and its answer shows in the grid at
        // once as "3".
        grid.PickCell(9);
        EXPECT_EQ(grid.Value(9), "3");
        grid.StepLinings(-1); // the first layer keeps at least one sheet
        grid.accept();
        return grid.result();
    };
    window->ShowPropertyGrid(firstLayer);
    EXPECT_DOUBLE_EQ(FirstLayer().SideA.Density, 900);
    EXPECT_EQ(FirstLayer().SideA.Texture, 3);
    // Stepping down from one sheet stays at 1 for the first layer.
    EXPECT_EQ(FirstLayer().NumberOfLinings, 1);
    // Values left as shown keep their precision.
    EXPECT_EQ(FirstLayer().SideA.YoungsModulus, before.SideA.YoungsModulus);
}

// A colour shows as a swatch filled with it, never as its stored number, and is chosen in
// the colour dialog rather than typed.
TEST_F(ElementDialogs, GridColoursShowAsSwatchesAndAreChosenNotTyped)
{
    // Distinct stored numbers let the swatch data be told apart from any default.
    window->Construction.Panels[0].Layers[0].SideA.Colour = 8454143;
    window->Construction.Cavities[0].Absorber.Colour = 12639424;
    const TPickedElement picks[] = {{PropertyTargets::Layer, 0, 1, 1},
                                    {PropertyTargets::Absorber, 0, 1, 1},
                                    {PropertyTargets::Frame, 0, 1, 1}};
    for (const TPickedElement& pick : picks) {
        SCOPED_TRACE(static_cast<int>(pick.Target));
        TPropertyContext context;
        context.Target = pick.Target;
        context.Cavity = pick.Cavity;
        // Row 8 is the colour on the layer, absorber and frame pages alike.
        TFmProperties grid(window->Construction, state.Lists, context, window->Texts(), state.Options);
        const QTableWidgetItem* colour = grid.SgProperties->item(8, 1);
        EXPECT_EQ(grid.Label(8), "Colour");
        EXPECT_EQ(grid.Value(8), "");
        // The colour cell cannot be edited, so a number can never be typed into it.
        EXPECT_FALSE(colour->flags() & Qt::ItemIsEditable);
        EXPECT_TRUE(colour->data(Qt::UserRole).isValid()) << "no swatch";
    }

    const TPickedElement firstLayer{PropertyTargets::Layer, 0, 1, 1};
    messages.Play = [](QDialog& d) {
        auto& grid = dynamic_cast<TFmProperties&>(d);
        // The swatch carries the stored number in its UserRole data while the cell text stays
        // empty.
        EXPECT_EQ(grid.SgProperties->item(8, 1)->data(Qt::UserRole).toInt(), 8454143);
        grid.ChooseColour = [](QWidget*, std::int32_t) { return std::optional<std::int32_t>(255); };
        grid.PickCell(8);
        EXPECT_EQ(grid.Value(8), "");
        EXPECT_EQ(grid.SgProperties->item(8, 1)->data(Qt::UserRole).toInt(), 255);
        grid.accept();
        return grid.result();
    };
    window->ShowPropertyGrid(firstLayer);
    EXPECT_EQ(FirstLayer().SideA.Colour, 255);
}

TEST_F(ElementDialogs, GridPagesOfACoredLayerAndANameThatMatchesNothing)
{
    window->Construction.Panels[0].Layers[0] = state.Lists.Materials[4]; // the sandwich panel
    TPropertyContext context;
    TFmProperties grid(window->Construction, state.Lists, context, window->Texts(), state.Options);
    // A cored layer gets three material pages; after the plain board chosen below only one
    // remains.
    ASSERT_EQ(grid.TsMaterialType->count(), 3);
    grid.SetValue(1, "abc");
    // Changing page is refused while the current page holds a value that does not convert, with
    // one message; once the value is good the change succeeds and stores 31 in the grid's copy.
    EXPECT_FALSE(grid.ChangeTab(1));
    ASSERT_EQ(messages.Shown.size(), 1);
    grid.SetValue(1, "31");
    EXPECT_TRUE(grid.ChangeTab(1));
    EXPECT_DOUBLE_EQ(grid.Construction().Panels[0].Layers[0].SideA.Density, 31);
    // The core page: its thickness in the first row.
    EXPECT_TRUE(grid.Label(0).startsWith("Thickness"));
    // The core page shows the core thickness as "0.76".
    EXPECT_EQ(grid.Value(0), "0.76");
    messages.Shown.clear();
    // An unknown name leaves the layer as it was and shows exactly one message.
    grid.ChooseMaterial("no such board");
    EXPECT_EQ(messages.Shown, QStringList{"No such material"});
    EXPECT_EQ(grid.Construction().Panels[0].Layers[0].Name, "Sandwich panel");
    // A name typed and confirmed with Enter replaces the layer and leaves the grid open.
    grid.show();
    grid.CbMaterialList->lineEdit()->setText("plywood 12mm");
    QTest::keyClick(grid.CbMaterialList->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(grid.Construction().Panels[0].Layers[0].Name, "Plywood 12mm");
    EXPECT_EQ(grid.TsMaterialType->count(), 1);
    EXPECT_TRUE(grid.isVisible());
    EXPECT_NE(grid.result(), QDialog::Accepted);
}

// A layer read from a project carries no category and keeps what its slot held before:
// both windows show the category of the list record of the layer's name, as the materials
// editor does, and none for a material no list holds.
TEST_F(ElementDialogs, TheCategoryShownIsTheListRecordsWhateverTheLayerHolds)
{
    const QStringList names = {"All",     "Gypsum",          "Masonry",        "Wood", "Fibre cement",
                               "Glazing", "Insulated Panel", "Profiled Metal", "Other"};
    struct Case {
        const char* name;
        MaterialCategory held;
        const char* shown;
    };
    const Case cases[] = {
        {"Plasterboard 13mm", MaterialCategory::Masonry, "Gypsum"},
        {"Concrete 150mm", MaterialCategory::Gypsum, "Masonry"},
        {"Float glass 6mm", MaterialCategory::Wood, "Glazing"},
        {"Board of a project only", MaterialCategory::Masonry, ""},
    };
    // The category shown comes from the list record with the layer's name, never from
    // layer.Category; a name no list holds shows an empty category.
    for (const Case& c : cases) {
        TPlate& layer = window->Construction.Panels[0].Layers[0];
        layer.Name = c.name;
        layer.Category = c.held;
        TMaterialDialogContext dialogContext;
        dialogContext.CategoryNames = names;
        TFmMaterial dialog(window->Construction.Panels[0], state.Lists, dialogContext, window->Texts(),
                           state.Options);
        EXPECT_EQ(dialog.LbCategory->text(), QString("Category: ") + c.shown) << c.name;
        TPropertyContext gridContext;
        gridContext.CategoryNames = names;
        TFmProperties grid(window->Construction, state.Lists, gridContext, window->Texts(), state.Options);
        // Row 7 of the grid is the category.
        EXPECT_EQ(grid.Label(7), "Category");
        EXPECT_EQ(grid.Value(7), c.shown) << c.name;
    }
}

// ---------------------------------------------------------------------------------------
// The texture window, the search prompt, the background colour and the copy

TEST_F(ElementDialogs, TextureWindowStoresOnlyWhatCloseConfirms)
{
    // The constructor takes the colour and the starting texture; ChooseTexture updates Texture()
    // at once.
    TFmTextureProperty solid(0x00FF00, 0, window->Texts(), state.Options);
    EXPECT_EQ(solid.Texture(), 0);
    solid.ChooseTexture(3);
    EXPECT_EQ(solid.Texture(), 3);
    messages.Play = [](QDialog& d) {
        dynamic_cast<TFmTextureProperty&>(d).ChooseTexture(5);
        return int(QDialog::Rejected);
    };
    // Rejecting returns nothing even though a texture was chosen in the window; accepting returns
    // the chosen 5.
    EXPECT_EQ(AskPropertyTexture(nullptr, 0, 2, window->Texts(), state.Options), std::nullopt);
    messages.Play = [](QDialog& d) {
        dynamic_cast<TFmTextureProperty&>(d).ChooseTexture(5);
        return int(QDialog::Accepted);
    };
    EXPECT_EQ(AskPropertyTexture(nullptr, 0, 2, window->Texts(), state.Options), 5);
}

TEST_F(ElementDialogs, SearchPromptKeepsTheTypedTextEvenWhenCancelled)
{
    QString offered;
    messages.Play = [&](QDialog& d) {
        auto& prompt = dynamic_cast<TFmSearchString&>(d);
        // The text the prompt opens with is recorded: on the second opening it must be the "gyp"
        // typed into the cancelled first one.
        offered = prompt.EdSearchString->text();
        prompt.EdSearchString->setText("gyp");
        return int(QDialog::Rejected);
    };
    const int items = window->PanelPages[0]->Layers[0].CbMaterialList->count();
    window->PanelPages[0]->BbSearch->click();
    // The cancelled prompt still stores its text, yet the material list keeps its count, so no
    // search was applied.
    EXPECT_EQ(window->SearchText, "gyp");
    EXPECT_EQ(window->PanelPages[0]->Layers[0].CbMaterialList->count(), items);
    window->PanelPages[0]->BbSearch->click();
    EXPECT_EQ(offered, "gyp");
}

TEST_F(ElementDialogs, DoubleClickChangesTheBackgroundAndStoresItCancelStoresTheColourKept)
{
    messages.Play = [](QDialog& d) {
        // The colour dialog also runs through messages, so Play picks the colour as the user
        // would.
        dynamic_cast<QColorDialog&>(d).setCurrentColor(QColor(10, 20, 30));
        return int(QDialog::Accepted);
    };
    window->PictureWindowDblClick();
    EXPECT_EQ(window->Panel1->palette().color(QPalette::Window), QColor(10, 20, 30));
    // The setting stores red in the low byte: 10 + 20·256 + 30·65536 = 1971210.
    EXPECT_EQ(settings.Read("BackgroundColour"), std::to_string(30 << 16 | 20 << 8 | 10));
    // Overwritten with "0" so the cancelled double click below must write the kept colour back.
    settings.Write("BackgroundColour", "0");
    messages.Play = [](QDialog&) { return int(QDialog::Rejected); };
    window->PictureWindowDblClick();
    EXPECT_EQ(settings.Read("BackgroundColour"), std::to_string(30 << 16 | 20 << 8 | 10));
}

TEST_F(ElementDialogs, CopiedDrawingIsTheCopyRectangleOnWhiteAndThePointerPositionIsShown)
{
    ShowPage(PartitionType::Wall, ConstructionPage::Panel2);
    // A grey window background shows that the copy is drawn on white, not on the window's colour.
    QPalette grey = window->Panel1->palette();
    grey.setColor(QPalette::Window, QColor(100, 100, 100));
    window->Panel1->setPalette(grey);
    window->SbCopyDrawing->click();
    const QImage copy = QApplication::clipboard()->image();
    const TCrossSection& drawing = window->CrossSection;
    // At the scale the picture shows: the copy rectangle and its margins shrunk alike.
    const double scale = window->PictureWindow->Fit().Scale;
    ASSERT_LT(scale, 1);
    // The copy rectangle plus 20 pixels of margin, shrunk by the fit scale and rounded up: a width
    // of 600 at scale 0.5 gives 310.
    EXPECT_EQ(copy.size(), QSize(static_cast<int>(std::ceil((drawing.CopyWidth + 20) * scale)),
                                 static_cast<int>(std::ceil((drawing.CopyHeight + 20) * scale))));
    EXPECT_EQ(QColor(copy.pixel(0, 0)), QColor(Qt::white));
    // The first board of the second panel where the shrunk rectangle has it.
    const QPointF board((Middle(drawing.LayerBounds, 8) - drawing.CopyLeft + 10) * scale,
                        (Middle(drawing.CrossBounds, 1) - drawing.CopyTop + 1) * scale);
    // The stored colour number is converted through ColourOfRecord and ColourOf before comparing
    // pixels.
    EXPECT_EQ(QColor(copy.pixel(board.toPoint())),
              ColourOf(ColourOfRecord(window->Construction.Panels[1].Layers[0].SideA.Colour)));
    int drawn = 0;
    for (int y = 0; y < copy.height(); ++y)
        for (int x = 0; x < copy.width(); ++x)
            drawn += QColor(copy.pixel(x, y)) != QColor(Qt::white);
    // More than 200 non-white pixels shows the copy holds a drawing and is not just blank margin.
    EXPECT_GT(drawn, 200);
    // The picture is drawn again on the window's own colour.
    EXPECT_EQ(window->Panel1->palette().color(QPalette::Window), QColor(100, 100, 100));

    // The pointer's place in the drawing.
    const QPointF pointer = window->PictureWindow->Fit().ToWidget(QPointF(150.5, 60.5));
    QMouseEvent move(QEvent::MouseMove, pointer, window->PictureWindow->mapToGlobal(pointer), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window->PictureWindow, &move);
    EXPECT_EQ(window->SbOrvelPosition->text(), "150,60");
}

TEST_F(ElementDialogs, LanguageSwitchSetsTheTextsOfTheOpenDialogs)
{
    // Each dialog gets the window as parent; the stale titles and captions set below make every
    // later check prove that SwitchLanguage rewrote them.
    TFmMaterial material(window->Construction.Panels[0], state.Lists, TMaterialDialogContext{},
                         window->Texts(), state.Options, window.get());
    TFmProperties grid(window->Construction, state.Lists, TPropertyContext{}, window->Texts(), state.Options,
                       window.get());
    TFmTextureProperty texture(0, 1, window->Texts(), state.Options, window.get());
    TFmSearchString search({}, window->Texts(), state.Options, window.get());
    QWidget* dialogs[] = {&material, &grid, &texture, &search};
    for (QWidget* dialog : dialogs)
        dialog->setWindowTitle("stale");
    material.TextureButtons[0]->setText("stale");
    grid.BbClose->setText("stale");
    search.LbSearchString->setText("stale");
    // Language 0 must give the English texts expected below for all four dialogs.
    SwitchLanguage(state, 0);
    struct Expected {
        QWidget* dialog;
        const char* title;
    };
    for (const Expected& e :
         {Expected{&material, "Material Properties"}, Expected{&grid, "Material Properties"},
          Expected{&texture, "Texture"}, Expected{&search, "Search String"}})
        EXPECT_EQ(e.dialog->windowTitle(), e.title);
    EXPECT_EQ(material.TextureButtons[0]->text(), "Texture...");
    EXPECT_EQ(grid.BbClose->text(), "Close");
    EXPECT_EQ(search.LbSearchString->text(), "Enter text");
}
