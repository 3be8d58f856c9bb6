// The calculation driver of the main window: constructions built through the controls
// predict what the engine's calculation core predicts from the same records, the input
// checks refuse what the models cannot take, and a construction without a model shows
// no result.

#include "window_test_support.h"

#include "app/controls.h"
#include "app/gathered_inputs.h"
#include "app/program_settings.h"
#include "app/results_tables.h"

#include "engine/calculation_core.h"
#include "engine/construction_state.h"
#include "engine/display_units.h"
#include "engine/interface_texts.h"
#include "engine/notifier.h"
#include "engine/program_state.h"
#include "engine/project_file.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

class CalculationDriver : public ::testing::Test {
  public:
    void SetUp() override
    {
        settings.Write("RegionAll", "1");
        settings.Write("ShowMessageChangeBaseFloorWarning", "0");
        services.Load = FillSmallDatabase;
        previousNotifier = SetNotifier(&notifier);
        window = std::make_unique<TForm1>(settings, services.Services(), "en_AU.UTF-8");
        window->show();
        QApplication::processEvents();
        messages.Shown.clear();
    }
    void TearDown() override
    {
        window.reset();
        SetNotifier(previousNotifier);
        UnitsOfMeasurement = 0;
        SetUnitLabels();
    }
    template <typename T> T* Control(const QString& name)
    {
        T* control = FindControl<T>(window.get(), name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }
    QLineEdit* Field(const QString& name) { return Control<QLineEdit>(name); }
    void Choose(QComboBox* list, int item)
    {
        list->setCurrentIndex(item);
        emit list->activated(item);
    }
    void Type(const QString& field, const QString& text)
    {
        QLineEdit* edit = Field(field);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    void Leave(const QString& field)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(Field(field), &out);
    }
    void Enter(const QString& field) { QTest::keyClick(Field(field), Qt::Key_Return); }
    void TypeAndEnter(const QString& field, const QString& text)
    {
        Type(field, text);
        Enter(field);
    }
    void ShowType(int type, int page)
    {
        window->TsPartitionType->setCurrentIndex(type);
        if (type != PartitionType::Glazing)
            window->PcConstruction->setCurrentIndex(page);
    }
    // The result of a band row of the results table (1 = 50 Hz .. 21 = 5 kHz).
    QString TableCell(int row) const
    {
        const QTableWidgetItem* cell = window->SgThirdOctTable->item(row, ResultsTable::ResultColumn);
        return cell ? cell->text() : QString();
    }
    QString OctaveCell(int column) const
    {
        const QTableWidgetItem* cell = window->OctTable->item(1, column);
        return cell ? cell->text() : QString();
    }

    RecordingMessages messages;
    MessageBoxNotifier notifier;
    Notifier* previousNotifier = nullptr;
    MemorySettingsStore settings;
    CountingServices services;
    std::unique_ptr<TForm1> window;
};

// One construction per calculation kind, built as a user builds it.
struct KindCase {
    const char* Name;
    CalcType Kind;
    std::function<void(CalculationDriver&)> Build;
};

TEST_F(CalculationDriver, EveryKindPredictsWhatTheCoreDoesFromTheSameRecords)
{
    const KindCase cases[] = {
        {"single wall", CalcType::SinglePanelCalc, [](CalculationDriver& t) { t.ShowType(0, 0); }},
        {"double wall", CalcType::DoublePanelCalc,
         [](CalculationDriver& t) {
             t.ShowType(0, ConstructionPage::Frame1);
             t.window->Frames[0].RgFrameType->SetItemIndex(3); // steel stud
             t.TypeAndEnter("EdFrameAirgap1", "92");
         }},
        {"triple wall", CalcType::TriplePanelCalc,
         [](CalculationDriver& t) { t.ShowType(0, ConstructionPage::Panel3); }},
        {"ceiling", CalcType::CeilingCalc,
         [](CalculationDriver& t) {
             t.ShowType(PartitionType::Ceiling, ConstructionPage::Panel2);
             t.window->Frames[0].RgCeilingFrame->SetItemIndex(2); // resilient channel
         }},
        {"triple ceiling", CalcType::TripleCeilingCalc,
         [](CalculationDriver& t) { t.ShowType(PartitionType::Ceiling, ConstructionPage::Frame2); }},
        {"double glazing", CalcType::GlazingCalc,
         [](CalculationDriver& t) {
             t.ShowType(PartitionType::Glazing, 0);
             t.window->TsGlazing->setCurrentIndex(1);
             t.TypeAndEnter("EdCavityAirgap6", "12");
         }},
        {"porous layer", CalcType::PorousCalc,
         [](CalculationDriver& t) { t.ShowType(0, ConstructionPage::Facing); }},
        {"concrete floor", CalcType::ImpactCalc,
         [](CalculationDriver& t) {
             t.ShowType(PartitionType::Floor, 0);
             t.Choose(t.Control<QComboBox>("CbMaterialList11"), 2);
         }},
        {"floor with ceiling", CalcType::DoubleImpactCalc,
         [](CalculationDriver& t) { t.ShowType(PartitionType::Floor, ConstructionPage::Panel2); }},
        {"triple floor", CalcType::TripleImpactCalc,
         [](CalculationDriver& t) { t.ShowType(PartitionType::Floor, ConstructionPage::Panel3); }},
        {"roof", CalcType::RainNoiseCalc, [](CalculationDriver& t) { t.ShowType(PartitionType::Roof, 0); }},
        {"roof with ceiling", CalcType::DoubleRainNoiseCalc,
         [](CalculationDriver& t) { t.ShowType(PartitionType::Roof, ConstructionPage::Frame1); }},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Build(*this);
        messages.Shown.clear(); // the steps there may pass constructions without a model
        window->Calculate();
        ASSERT_EQ(window->CurrentResult.State, CalculationState::Calculated);
        ASSERT_EQ(window->CurrentResult.Kind, c.Kind);
        const TCalculationResult shown = window->CurrentResult;

        // The core, on the records the window gathered.
        TCalculationRequest request;
        request.Kind = c.Kind;
        request.ConstructionType = window->ConstructionType;
        request.GlazingType = window->ProgramState.GlazingType;
        request.CCorrectionRange = CCorrectionRange;
        request.CiCorrectionRange = CiCorrectionRange;
        request.NoiseCriteria = NoiseCriteria >= 4 ? NoiseCriteria : RatingModeAWeighted;
        request.StudToStud = window->Gathered.StudToStud;
        request.FrameAirgap = window->Gathered.FrameAirgap;
        request.FloorJoistDepth = window->Gathered.FloorJoistDepth;
        request.FloorJoistDepth2 = window->Gathered.FloorJoistDepth2;
        const TCalculationResult core =
            Recalculate(window->Construction, window->CalculationSettings, request);
        ASSERT_EQ(core.State, CalculationState::Calculated);
        EXPECT_EQ(shown.ResultSpectrum, core.ResultSpectrum);
        EXPECT_EQ(shown.RatingValue, core.RatingValue);
        EXPECT_EQ(shown.ConstructionMass, core.ConstructionMass);

        // The accuracy indicator's class: blue below 2 dB, green below 2.7, yellow below 3.2, orange below 5.
        if (core.HasAccuracy && core.AccuracyEstimate < 5) {
            const std::size_t accuracy = core.AccuracyEstimate < 2     ? 0
                                         : core.AccuracyEstimate < 2.7 ? 1
                                         : core.AccuracyEstimate < 3.2 ? 2
                                                                       : 3;
            EXPECT_EQ(window->ShAccuracy->toolTip().toStdString(), InterfaceTexts.AccuracyTexts[accuracy]);
        }
        // The rating and the table show that result, nothing else.
        EXPECT_TRUE(window->LbSTC->text().endsWith(QString::number(core.RatingValue)) ||
                    window->LbSTC->text().endsWith(QString::number(core.RatingValue) + " dB"))
            << window->LbSTC->text().toStdString();
        for (int row = ResultsTable::FirstBandRow; row <= ResultsTable::LastBandRow; ++row)
            EXPECT_NEAR(TableCell(row).toDouble(),
                        core.ResultSpectrum[static_cast<std::size_t>(row + ResultsTable::BandOffset)], 0.51)
                << "row " << row;
        EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
    }
}

TEST_F(CalculationDriver, TypingClearsTheResultAndLeavingRecalculatesWithTheTypedValue)
{
    ASSERT_FALSE(TableCell(ResultsTable::FirstBandRow).isEmpty());
    const int before = window->CalculationCount();
    Type("EdThickness11", "16");
    EXPECT_EQ(window->CalculationCount(), before);
    EXPECT_TRUE(window->Chart1->isHidden());
    EXPECT_EQ(window->LbSTC->text(), "Rw ");
    EXPECT_TRUE(OctaveCell(3).isEmpty());

    Leave("EdThickness11");
    EXPECT_EQ(window->CalculationCount(), before + 1);
    EXPECT_DOUBLE_EQ(window->Construction.Panels[0].Layers[0].SideA.Thickness, 0.016);
    EXPECT_FALSE(window->Chart1->isHidden());
    EXPECT_EQ(window->LbSTC->text(), " Rw " + QString::number(window->CurrentResult.RatingValue));
    EXPECT_FALSE(OctaveCell(3).isEmpty());
}

// Each refused entry: its message, what the field shows after, and what the record holds.
struct CheckCase {
    const char* Name;
    int Type;
    int CeilingItem; // item of the first ceiling frame group, -1 to leave it
    const char* Field;
    const char* Typed;
    QString Message;
    const char* Shown; // nullptr: the field passes unchanged
    std::function<double(const TConstruction&)> Record;
    double Expected;
};

TEST_F(CalculationDriver, InvalidEntriesAreRefusedWithTheirMessages)
{
    const TInterfaceTexts& t = InterfaceTexts;
    auto q = [](const std::string& s) { return QString::fromStdString(s); };
    const QString zeroThickness = q(t.txtThickness) + q(t.txtMustGreaterThanZero);
    const QString absorber =
        q(t.txtAbsorptionThickness) + q(t.txtMustGreaterThan) + " 25" + q(t.txtUnitThickness);
    auto mountGap = [&](const std::string& name, const char* width) {
        return q(t.txtWith) + q(name) + ", " + q(t.txtAirgap) + " " + q(t.txtMustGreaterThan) + " " + width +
               q(t.txtUnitThickness);
    };
    const CheckCase cases[] = {
        {"unused layer of panel 3 keeps its thickness", PartitionType::Wall, -1, "EdThickness34", "0",
         zeroThickness, "13", [](const TConstruction& c) { return c.Panels[2].Layers[3].SideA.Thickness; },
         0.013},
        {"negative layer", PartitionType::Wall, -1, "EdThickness11", "-2", zeroThickness, "13",
         [](const TConstruction& c) { return c.Panels[0].Layers[0].SideA.Thickness; }, 0.013},
        {"wall air gap", PartitionType::Wall, -1, "EdFrameAirgap1", "0",
         q(t.txtAirgap) + q(t.txtMustGreaterThanZero), "100",
         [](const TConstruction& c) { return c.Cavities[0].D; }, 0.1},
        {"wall stud spacing", PartitionType::Wall, -1, "EdStudToStud1", "-600",
         q(t.txtStudSpacing) + q(t.txtMustGreaterThanZero), "600",
         [](const TConstruction& c) { return c.Cavities[0].StudSpacing; }, 0.6},
        {"thin wall absorber", PartitionType::Wall, -1, "EdAbsorptionThickness1", "20", absorber, "25",
         [](const TConstruction& c) { return c.Cavities[0].Absorber.Thickness; }, 0.025},
        {"wall absorber of 30 mm", PartitionType::Wall, -1, "EdAbsorptionThickness1", "30", QString(),
         nullptr, [](const TConstruction& c) { return c.Cavities[0].Absorber.Thickness; }, 0.03},
        {"ceiling joist spacing", PartitionType::Ceiling, -1, "EdStudToStud1", "0",
         q(t.txtJoistSpacing) + q(t.txtMustGreaterThanZero), "450",
         [](const TConstruction& c) { return c.Cavities[3].StudSpacing; }, 0.45},
        {"floor gap under separate joists", PartitionType::Floor, 4, "EdFrameAirgap1", "50",
         mountGap(t.txtConnSeparateJoists, "70"), "71",
         [](const TConstruction& c) { return c.Cavities[3].D; }, 0.071},
        {"roof gap under separate joists", PartitionType::Roof, 4, "EdFrameAirgap1", "50",
         mountGap(t.txtConnSeparateJoists, "70"), "100",
         [](const TConstruction& c) { return c.Cavities[3].D; }, 0.1},
        {"floor gap under a steel grid", PartitionType::Floor, 1, "EdFrameAirgap1", "20",
         mountGap(t.txtConnSuspendedLightSteelGrid, "25"), "26",
         [](const TConstruction& c) { return c.Cavities[3].D; }, 0.026},
        {"floor gap on solid joists", PartitionType::Floor, 0, "EdFrameAirgap1", "5", QString(), nullptr,
         [](const TConstruction& c) { return c.Cavities[3].D; }, 0.005},
        {"pane of no thickness is not checked here", PartitionType::Glazing, -1, "EdThickness51", "7",
         QString(), nullptr, [](const TConstruction& c) { return c.Panels[4].Layers[0].SideA.Thickness; },
         0.007},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.Name);
        window->ResetToInitialConditions();
        window->Construction.Cavities[0].D = window->Construction.Cavities[3].D = 0.1;
        window->Construction.Cavities[0].StudSpacing = 0.6;
        window->RefreshLayerFields();
        ShowType(c.Type, ConstructionPage::Frame1);
        if (c.CeilingItem >= 0)
            window->Frames[0].RgCeilingFrame->SetItemIndex(c.CeilingItem);
        window->Calculate();
        messages.Shown.clear();

        Type(c.Field, c.Typed);
        window->Calculate();
        if (c.Message.isEmpty()) {
            EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
        } else {
            ASSERT_EQ(messages.Shown.size(), 1) << messages.Shown.join("\n").toStdString();
            EXPECT_EQ(messages.Shown[0], c.Message);
        }
        if (c.Shown) {
            EXPECT_EQ(Field(c.Field)->text(), c.Shown);
        }
        EXPECT_NEAR(c.Record(window->Construction), c.Expected, 1e-12);
        EXPECT_EQ(window->CurrentResult.State, CalculationState::Calculated) << "the calculation goes on";
    }
}

TEST_F(CalculationDriver, GatheringLimitsAbsorbersAndSharesTheFramePageFields)
{
    ShowType(PartitionType::Wall, ConstructionPage::Frame2);
    TypeAndEnter("EdAbsorptionThickness2", "450");
    ASSERT_EQ(messages.Shown.size(), 1);
    EXPECT_EQ(messages.Shown[0], QString::fromStdString(InterfaceTexts.txtThickness) + " < 400mm");
    EXPECT_DOUBLE_EQ(window->Construction.Cavities[1].Absorber.Thickness, 0.4);
    EXPECT_EQ(Field("EdAbsorptionThickness2")->text(), "400");

    // Both cavities of a page take what is typed; the connection comes from the type's group.
    TypeAndEnter("EdFrameAirgap2", "75");
    EXPECT_DOUBLE_EQ(window->Construction.Cavities[1].D, 0.075);
    EXPECT_DOUBLE_EQ(window->Construction.Cavities[4].D, 0.075);
    window->Frames[0].RgFrameType->SetItemIndex(16); // bonded insulation
    window->Calculate();
    EXPECT_EQ(window->Construction.Cavities[0].Connection, 25);
    EXPECT_DOUBLE_EQ(window->Construction.Cavities[0].D, window->Construction.Cavities[0].Absorber.Thickness)
        << "the insulation fills the cavity";
    EXPECT_TRUE(window->Frames[0].EdFrameAirgap->isHidden());
    EXPECT_TRUE(window->Frames[0].EdStudToStud->isHidden());

    // No item chosen: the connection stays as it was.
    window->Frames[0].RgFrameType->SetItemIndex(-1);
    window->Calculate();
    EXPECT_EQ(window->Construction.Cavities[0].Connection, 25);

    // A cored sheet's entry is the whole sheet: the core is what the skins leave.
    ShowType(PartitionType::Wall, ConstructionPage::Panel2);
    TPlate& cored = window->Construction.Panels[1].Layers[0];
    cored.Sort = MatType::ElasticCore;
    cored.SideA.Thickness = cored.SideB.Thickness = 0.0005;
    Field("EdThickness21")->setEnabled(true);
    TypeAndEnter("EdThickness21", "14");
    EXPECT_NEAR(cored.Core.T, 0.013, 1e-12);
}

TEST_F(CalculationDriver, LaminatedPaneSplitsItsEntryBetweenTwoSkins)
{
    ShowType(PartitionType::Glazing, 0);
    Choose(Control<QComboBox>("CbMaterialList51"), 1); // laminated
    Type("EdThickness51", "6.38");
    Type("EdInterLayer51", "0.38");
    window->Calculate();
    const TPlate& pane = window->Construction.Panels[4].Layers[0];
    EXPECT_NEAR(pane.SideA.Thickness, 0.00319, 1e-12);
    EXPECT_NEAR(pane.SideB.Thickness, 0.00319, 1e-12);
    EXPECT_NEAR(pane.Core.T, 0.00038, 1e-12);
}

TEST_F(CalculationDriver, LayersOnTopOfAProfiledSheetGiveOneMessage)
{
    ShowType(PartitionType::Wall, ConstructionPage::Panel2);
    window->Construction.Panels[1].Layers[0].Sort = MatType::Trapezoidal;
    window->Layers[1][1].SeNumLinings->setValue(0);
    window->Calculate();
    EXPECT_FALSE(
        messages.Shown.contains("Calculation not valid for layers on top of non-isotropic materials"));
    window->Layers[1][1].SeNumLinings->setValue(1);
    messages.Shown.clear();
    window->Calculate();
    EXPECT_EQ(messages.Shown.count("Calculation not valid for layers on top of non-isotropic materials"), 1);
}

// Constructions for which no model exists: what was shown before must go, and the user is told.
struct NoModelCase {
    const char* Name;
    int Type;
    int Page;
    int CeilingItem;
};

TEST_F(CalculationDriver, ConstructionsWithoutAModelShowNoResult)
{
    const NoModelCase cases[] = {
        {"roof with a ceiling on floating-floor mounts", PartitionType::Roof, ConstructionPage::Panel2, 6},
        {"roof with a ceiling on isolation rails", PartitionType::Roof, ConstructionPage::Panel2, 7},
        {"triple roof", PartitionType::Roof, ConstructionPage::Panel3, 0},
        {"triple floor on floating-floor mounts", PartitionType::Floor, ConstructionPage::Panel3, 6},
        {"triple floor on isolation rails", PartitionType::Floor, ConstructionPage::Panel3, 7},
    };
    for (const NoModelCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ShowType(PartitionType::Wall, 0);
        window->Frames[0].RgCeilingFrame->SetItemIndex(0);
        window->Calculate();
        ASSERT_EQ(window->CurrentResult.State, CalculationState::Calculated);
        messages.Shown.clear();

        window->Frames[0].RgCeilingFrame->SetItemIndex(c.CeilingItem);
        ShowType(c.Type, c.Page);
        window->Calculate();
        EXPECT_NE(window->CurrentResult.State, CalculationState::Calculated);
        EXPECT_FALSE(messages.Shown.isEmpty()) << "the user is told";
        EXPECT_TRUE(window->LbSTC->text().isEmpty()) << window->LbSTC->text().toStdString();
        EXPECT_FALSE(window->SbOrvelMass->text().isEmpty()) << "the status bar says why";
        for (int row = ResultsTable::FirstBandRow; row <= ResultsTable::LastBandRow; ++row)
            EXPECT_TRUE(TableCell(row).isEmpty()) << "row " << row;
        for (int col = 0; col < 7; ++col)
            EXPECT_TRUE(OctaveCell(col).isEmpty());
    }
}

TEST_F(CalculationDriver, EmptySelectionsReadNoEntryBeforeTheFirst)
{
    // A list with nothing selected: the first entry, with the notice where the list gives one.
    QComboBox* layers = Control<QComboBox>("CbMaterialList11");
    Choose(layers, 2);
    Choose(layers, -1);
    EXPECT_EQ(std::string(window->Construction.Panels[0].Layers[0].Name), Materials[0].Name);
    EXPECT_TRUE(messages.Shown.contains(QString::fromStdString(InterfaceTexts.txtNoSuchMaterial)));

    QComboBox* absorbers = Control<QComboBox>("CBAbsorber1");
    Choose(absorbers, 2);
    Choose(absorbers, -1);
    EXPECT_EQ(window->Construction.Cavities[0].Absorber.Description, Absorbers[0].Description);

    for (const char* name : {"CbMaterialList51", "CbFacingMaterialNew", "CbFlooringlist", "CbCategory11"})
        Choose(Control<QComboBox>(name), -1);

    // Frame groups without a choice keep the connection; copying a panel whose list shows
    // nothing leaves the target's choice.
    ShowType(PartitionType::Floor, ConstructionPage::Frame1);
    window->Frames[0].RgCeilingFrame->SetItemIndex(4);
    window->Calculate();
    window->Frames[0].RgCeilingFrame->SetItemIndex(-1);
    window->Calculate();
    EXPECT_EQ(window->Construction.Cavities[3].Connection, 7);
    QComboBox* target = Control<QComboBox>("CbMaterialList21");
    const int chosen = target->currentIndex();
    layers->setCurrentIndex(-1);
    window->CopyPanel(1, 2);
    EXPECT_EQ(target->currentIndex(), chosen);
    EXPECT_EQ(window->CurrentResult.State, CalculationState::Calculated);
}

TEST_F(CalculationDriver, RatingLabelNamesTheLevelARainRatingRates)
{
    const std::uint8_t criteria = NoiseCriteria;
    NoiseCriteria = RatingModeAWeighted;
    window->Construction.CurrentRainFall.RainOutPut = 3; // pressure level
    ShowType(PartitionType::Roof, 0);
    EXPECT_EQ(window->LbSTC->text(), "LpA " + QString::number(window->CurrentResult.RatingValue) + " dB");
    NoiseCriteria = RatingModeNC;
    window->Calculate();
    EXPECT_EQ(window->LbSTC->text(), "Lp NC " + QString::number(window->CurrentResult.RatingValue));
    NoiseCriteria = criteria;

    ShowType(PartitionType::Wall, 0);
    EXPECT_EQ(window->LbSTC->text(), " Rw " + QString::number(window->CurrentResult.RatingValue))
        << "no prefix";
}

TEST_F(CalculationDriver, BaseFloorClassChangesOnceWithItsNotice)
{
    int notices = 0;
    window->ShowBaseFloorNotice = [&](QWidget*, SettingsStore&) { ++notices; };
    settings.Write("ShowMessageChangeBaseFloorWarning", "-1");
    ShowType(PartitionType::Floor, 0); // 13 mm plasterboard: a light floor
    EXPECT_EQ(window->OrvelBaseFloorType, BaseFloor::LightWeight);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(window->CbFlooringlist->count(), 2) << "the list shows the light floors' coverings";
    Choose(Control<QComboBox>("CbMaterialList11"), 3); // plywood: light again
    EXPECT_EQ(notices, 1) << "the same class again: no notice";

    Choose(Control<QComboBox>("CbMaterialList11"), 2); // 150 mm concrete
    EXPECT_EQ(window->OrvelBaseFloorType, BaseFloor::HeavyWeight);
    EXPECT_EQ(notices, 2);

    settings.Write("ShowMessageChangeBaseFloorWarning", "0");
    Choose(Control<QComboBox>("CbMaterialList11"), 3);
    EXPECT_EQ(window->OrvelBaseFloorType, BaseFloor::LightWeight);
    EXPECT_EQ(notices, 2) << "switched off";
}

// Each window owns its construction: neither a second window nor a construction calculated
// on its own changes the first window's construction or its result, and the window then
// predicts exactly what it predicted before.
TEST_F(CalculationDriver, WindowsKeepTheirOwnConstructionsAndResults)
{
    ShowType(PartitionType::Wall, ConstructionPage::Frame1);
    window->Calculate();
    const TCalculationResult first = window->CurrentResult;
    ASSERT_EQ(first.State, CalculationState::Calculated);
    const std::string construction = ProjectFingerprint(window->Project());
    auto unchanged = [&] {
        EXPECT_EQ(ProjectFingerprint(window->Project()), construction);
        EXPECT_EQ(window->CurrentResult.ResultSpectrum, first.ResultSpectrum);
        EXPECT_EQ(window->CurrentResult.RatingValue, first.RatingValue);
        EXPECT_EQ(window->ConstructionType, PartitionType::Wall);
        EXPECT_EQ(window->Layers[0][0].SeNumLinings->value(), 1);
    };

    // A second window with a floor of three concrete slabs.
    TForm1 other(settings, services.Services(), "en_AU.UTF-8");
    other.show();
    QApplication::processEvents();
    other.TsPartitionType->setCurrentIndex(PartitionType::Floor);
    QComboBox* material = other.Layers[0][0].CbMaterialList;
    material->setCurrentIndex(2);
    emit material->activated(2);
    other.Layers[0][0].SeNumLinings->setValue(3);
    other.Calculate();
    ASSERT_EQ(other.CurrentResult.State, CalculationState::Calculated);
    EXPECT_EQ(other.CurrentResult.Kind, CalcType::ImpactCalc);
    EXPECT_EQ(other.Construction.Panels[0].Layers[0].Name, "Concrete 150mm");
    EXPECT_EQ(other.Construction.Panels[0].Layers[0].NumberOfLinings, 3);
    EXPECT_EQ(window->Construction.Panels[0].Layers[0].Name, "Plasterboard 13mm");
    unchanged();

    // A construction of the test's own, calculated beside the window.
    TConstruction heavier = window->Construction;
    heavier.Panels[0].Layers[0].NumberOfLinings = 4;
    TCalculationRequest request;
    request.Kind = first.Kind;
    request.ConstructionType = WallConstruction;
    const TCalculationResult alone = Recalculate(heavier, window->CalculationSettings, request);
    ASSERT_EQ(alone.State, CalculationState::Calculated);
    EXPECT_GT(alone.RatingValue, first.RatingValue);
    unchanged();

    window->Calculate();
    unchanged();
    EXPECT_EQ(window->CurrentResult.ConstructionMass, first.ConstructionMass);
}

TEST(BaseFloorClass, DenseSlabsThickerThan30mmAreHeavy)
{
    auto slab = [](double thickness, double density, double modulus) {
        TMultiLayer panel;
        TPlate layer;
        layer.NumberOfLinings = 1;
        layer.SideA.Thickness = thickness;
        layer.SideA.Density = density;
        layer.SideA.YoungsModulus = modulus;
        layer.SideA.PoissonsRatio = 0.2;
        layer.SideA.eta = 0.01;
        layer.SideB = layer.SideA;
        InitMultiLayer(panel, layer);
        return panel;
    };
    EXPECT_EQ(BaseFloorClass(slab(0.15, 2400, 3e10)), BaseFloor::HeavyWeight);
    EXPECT_EQ(BaseFloorClass(slab(0.02, 2400, 3e10)), BaseFloor::LightWeight) << "not thicker than 30 mm";
    EXPECT_EQ(BaseFloorClass(slab(0.15, 7800, 2.1e11)), BaseFloor::LightWeight) << "stiffer than 50 GPa";
    EXPECT_EQ(BaseFloorClass(slab(0.15, 1500, 3e10)), BaseFloor::LightWeight) << "not denser than 1500 kg/m³";
}

// The dimensions of a construction as the records hold them.
std::vector<double> Dimensions(const TConstruction& construction)
{
    std::vector<double> d;
    for (const TMultiLayer& panel : construction.Panels)
        for (const TPlate& layer : panel.Layers)
            d.insert(d.end(), {layer.SideA.Thickness, layer.SideB.Thickness, layer.Core.T});
    for (std::size_t k = 0; k < 6; ++k) {
        const TCavity& cavity = construction.Cavities[k];
        d.insert(d.end(), {cavity.D, cavity.StudSpacing, cavity.Absorber.Thickness, cavity.Core.T});
    }
    return d;
}

TEST_F(CalculationDriver, ReopenedExamplesKeepTheirValues)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("orvel_driver_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(fs::path(ORVEL_SOURCE_DIR) / "data/examples")) {
        if (entry.path().extension() != ".oxl")
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        const TProject fromFile = OpenProjectFile(entry.path(), window->Project()).Project;
        const std::vector<double> read = Dimensions(fromFile.Construction);
        // The fields round what they show; the records keep what the file holds.
        ASSERT_TRUE(window->OpenXMLRoutine(QString::fromStdString(entry.path().string())));
        EXPECT_EQ(Dimensions(window->Construction), read);
        const std::string opened = ProjectFingerprint(window->Project());
        const QString copy = QString::fromStdString((folder / entry.path().filename()).string());
        window->SaveXMLRoutine(copy);
        ASSERT_TRUE(window->OpenXMLRoutine(copy));
        EXPECT_EQ(Dimensions(window->Construction), read);
        EXPECT_TRUE(ProjectFingerprint(window->Project()) == opened)
            << "saved and reopened, the project is the same";
    }
    fs::remove_all(folder);
}

} // namespace
