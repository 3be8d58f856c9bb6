// Hungarian, the partial translation: its own texts, and everything else as the complete
// language beneath it left it (English at a fresh start).

#include "language_window_fixture.h"

#include "app/about_box.h"
#include "app/absorber_dialog.h"
#include "app/dialog_fields.h"
#include "app/element_dialog_texts.h"
#include "app/joist_dialog.h"
#include "app/leak_dialogs.h"
#include "app/material_dialog.h"
#include "app/panel_page.h"
#include "app/partition_dialog.h"
#include "app/results_chart.h"
#include "app/settings_dialog.h"

#include "engine/display_units.h"
#include "engine/interface_texts.h"
#include "engine/leak_models.h"
#include "engine/program_state.h"
#include "tools/windows/composite_tl_form.h"

#include <QLineEdit>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <vector>

namespace {

// Adds to the language fixture a way to begin from the state of a fresh start instead of a
// language applied earlier.
class HungarianWindowTest : public LanguageWindowTest {
  protected:
    // The state of a fresh start: an empty table but for the unit labels.
    void FreshStart()
    {
        // Replacing the table with a default one drops every text that an earlier Switch wrote
        // into it.
        state.Texts = TInterfaceTexts{};
        // The unit labels are filled from state.Units after the reset, since doing it first would
        // have them wiped.
        SetUnitLabels(state.Units, state.Texts);
    }
};

// The texts Hungarian gives the main window, whatever came before.
void ExpectHungarianTexts(TForm1& window)
{
    // The window's texts keyed as "name.caption" or "name.itemsN", with lower-case names, as the
    // cases below use them.
    std::map<QString, QString> texts = WindowTexts(&window);
    // The three frame lists are set separately. The first keeps its English caption and its item 6
    // wording, while the others get "Kerettípus" and "rug. sín". The second writes "0.55mm" with a
    // point where the first and third use a comma.
    const KeyedText cases[] = {
        {"jobno.caption", "Munkaszám"},
        {"rgframetype1.caption", "Frame type"},
        {"rgframetype2.caption", "Kerettípus"},
        {"rgframetype3.caption", "Kerettípus"},
        {"rgframetype1.items3", "Acél vázszerkezet (0,55 mm)"},
        {"rgframetype1.items4", "Acél vázszerkezet (1,0-1,6 mm)"},
        {"rgframetype1.items6", "Acél vázszerkezet + resil. rail"},
        {"rgframetype2.items3", "Acél vázszerkezet (0.55mm)"},
        {"rgframetype2.items4", "Acél vázszerkezet (1.0-1.6 mm)"},
        {"rgframetype2.items6", "Acél vázszerkezet + rug. sín"},
        {"rgframetype3.items3", "Acél vázszerkezet (0,55 mm)"},
        {"rgframetype3.items4", "Acél vázszerkezet (1,0-1,6 mm)"},
        {"rgframetype3.items6", "Acél vázszerkezet + rug. sín"},
    };
    ExpectKeyedTexts(texts, cases);
    // Label2 and Label3 are checked through their own captions and not through the keyed map.
    EXPECT_EQ(OwnCaption(&window, "Label2"), "Munka neve");
    EXPECT_EQ(OwnCaption(&window, "Label3"), QString::fromUtf8("Kezdőbetűk"));
    // The tab texts are compared exactly, padding blanks included.
    ExpectPartitionTypeTabs(window, {"     FAL     ", "     MENNYEZET      ", "     PADLÓ     ",
                                     "     TETŐ     ", "     ÜVEGEZÉS     "});
    // The level axis and the result series share one title; the frequency axis has its own.
    EXPECT_EQ(window.Chart1->LevelAxisTitle(), QString::fromUtf8("Léghanggátlási szám (dB)"));
    EXPECT_EQ(window.Chart1->SeriesTitle(ChartSeries::Result), QString::fromUtf8("Léghanggátlási szám (dB)"));
    EXPECT_EQ(window.Chart1->FrequencyAxisTitle(), "Frekvencia (Hz)");
}

} // namespace

TEST_F(HungarianWindowTest, AFreshStartShowsEnglishBesideTheHungarianTexts)
{
    // The English baseline is taken from the window as the fixture built it, before the table is
    // reset.
    const std::map<QString, QString> english = WindowTexts(window.get());
    // The table is reset before Hungarian is applied, so whatever Hungarian does not set stays as
    // a fresh start leaves it.
    FreshStart();
    Switch(7);
    ExpectHungarianTexts(*window);
    std::map<QString, QString> texts = WindowTexts(window.get());
    // A control Hungarian does not translate keeps the English the window showed before.
    EXPECT_EQ(Text(texts, "new1.caption"), "New");
    // In the table, txtOK and the accuracy texts stay English, while the report's Notes entry gets
    // Hungarian.
    EXPECT_EQ(state.Texts.txtOK, "OK");
    EXPECT_EQ(state.Texts.AccuracyTexts[0], "Estimated Accuracy high");
    EXPECT_EQ(state.Texts.ReportTexts.Notes, "Megjegyzés");
    // Every control that had non-blank English must still have non-blank text, so the reset never
    // leaves a control blank.
    for (const auto& [key, text] : english) {
        if (!text.trimmed().isEmpty()) {
            EXPECT_FALSE(Text(texts, key).trimmed().isEmpty()) << key.toStdString();
        }
    }
}

// From English, Hungarian changes its own controls and no other.
TEST_F(HungarianWindowTest, SetsOnlyItsOwnControls)
{
    // English is applied first so that the baseline is the English of a complete language switch.
    Switch(0);
    const std::map<QString, QString> english = WindowTexts(window.get());
    Switch(7);
    ExpectHungarianTexts(*window);
    // Keys are lower case, as WindowTexts gives them; this set holds every key Hungarian may
    // change.
    std::set<QString> own = {"jobno.caption", "label2.caption", "label3.caption"};
    for (const char* group : {"rgframetype1", "rgframetype2", "rgframetype3"}) {
        own.insert(QString(group) + ".caption");
        // Items 0 to 18 cover each frame list, so no item of the three lists is compared with
        // English.
        for (int i = 0; i <= 18; ++i)
            own.insert(QString(group) + ".items" + QString::number(i));
    }
    // Every key outside the set must read exactly as English left it.
    for (const auto& [key, text] : WindowTexts(window.get()))
        if (!own.count(key)) {
            EXPECT_EQ(text, Text(english, key)) << key.toStdString();
        }
    // FullLanguage keeps the number of the complete language beneath Hungarian: 0 here, 1 after
    // French in a later test.
    EXPECT_EQ(state.Texts.FullLanguage, 0);
}

// Hungarian leaves the composite calculator alone: its chart keeps the frequency title of
// the language beneath through every calculation.
TEST_F(HungarianWindowTest, TheCompositeChartKeepsTheLanguageBeneath)
{
    // The title is read after a fresh calculation each time, so it reflects what CTLCalculate
    // writes and not a value left from an earlier call.
    auto frequencyTitle = [this] {
        TCompositeTLForm& form = window->CompositeCalculator();
        form.CTLCalculate();
        return form.CompositeChart->chart()->axes(Qt::Horizontal).front()->titleText();
    };
    Switch(0);
    // The calculator's English title is written in lower case, unlike the main chart's.
    EXPECT_EQ(frequencyTitle(), "frequency (Hz)");
    Switch(7);
    // The main chart takes Hungarian while the calculator keeps English.
    EXPECT_EQ(window->Chart1->FrequencyAxisTitle(), "Frekvencia (Hz)");
    EXPECT_EQ(frequencyTitle(), "frequency (Hz)");
    // French changes the calculator's title, and the Hungarian that follows leaves the French one
    // in place.
    Switch(1);
    EXPECT_EQ(frequencyTitle(), QString::fromUtf8("fréquence (Hz)"));
    Switch(7);
    EXPECT_EQ(frequencyTitle(), QString::fromUtf8("fréquence (Hz)"));
}

// Unlike the previous test, the calculator is first used only after both switches, so its title
// comes from the state the switches left rather than from an update to an open form.
TEST_F(HungarianWindowTest, TheCompositeChartOpenedAfterHungarianReadsTheLanguageBeneath)
{
    Switch(1);
    Switch(7);
    TCompositeTLForm& form = window->CompositeCalculator();
    form.CTLCalculate();
    EXPECT_EQ(form.CompositeChart->chart()->axes(Qt::Horizontal).front()->titleText(),
              QString::fromUtf8("fréquence (Hz)"));
}

TEST_F(HungarianWindowTest, AfterFrenchTheRestStaysFrench)
{
    Switch(1);
    const std::map<QString, QString> french = WindowTexts(window.get());
    // A copy of the table, so entries can be compared after Hungarian has changed it.
    const TInterfaceTexts frenchTable = state.Texts;
    Switch(7);
    ExpectHungarianTexts(*window);
    std::map<QString, QString> texts = WindowTexts(window.get());
    // A sample of main-window keys that Hungarian leaves alone, so each must keep its French text.
    const char* kept[] = {"new1.caption",          "rgceilingframe1.items0",    "settings1.caption",
                          "lbthickness11.caption", "bbmaterialprops11.caption", "gbcalcsettings.caption"};
    for (const char* key : kept) {
        // ASSERT first, because at() would throw on a missing key.
        ASSERT_TRUE(french.count(key)) << key;
        EXPECT_EQ(Text(texts, key), french.at(key)) << key;
    }
    // The panel's layer tabs are not Hungarian's and keep the French wording.
    EXPECT_EQ(window->PanelPages[0]->PcPanelLayer->tabText(0), QString::fromUtf8("Couche 1"));
    // Table entries Hungarian does not translate keep French values, not English ones.
    EXPECT_EQ(state.Texts.txtOK, frenchTable.txtOK);
    EXPECT_EQ(state.Texts.AccuracyTexts[0], frenchTable.AccuracyTexts[0]);
    EXPECT_EQ(state.Texts.txtPleaseNoteLessAccurateThick, frenchTable.txtPleaseNoteLessAccurateThick);

    // A second application changes nothing.
    Switch(7);
    // Applying Hungarian a second time gives the same texts and leaves French recorded as the
    // language beneath.
    EXPECT_EQ(WindowTexts(window.get()), texts);
    EXPECT_EQ(state.Texts.FullLanguage, 1);
}

// A dialog made after the switch shows what it would had it been open: the complete
// language beneath Hungarian, then Hungarian's own texts.
TEST_F(HungarianWindowTest, DialogOpenedLaterLiesOverTheLanguageBeneath)
{
    struct Case {
        // With -1, the case starts from FreshStart instead of a Switch.
        int before; // the complete language applied first; -1: a fresh start
        const char* title;
        const char* name;
    };
    // A fresh start and English beneath give the same English title and name label.
    const Case cases[] = {
        {-1, "Absorber Properties", "Name"},
        {0, "Absorber Properties", "Name"},
        {1, "Propriétés de l'absorbant", "Nom"},
        {5, "Właściwości materiału pochłaniającego", "Nazwa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        if (c.before < 0)
            FreshStart();
        else
            Switch(static_cast<std::uint8_t>(c.before));
        Switch(7);
        // The dialog is built after both switches, from the window's texts and the options as they
        // stand, with default services.
        TFmAbsorberProperties dialog{TDialogServices{}, window->Texts(), state.Options};
        std::map<QString, QString> texts = WindowTexts(&dialog);
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.title));
        // The label attached to the name edit follows the language beneath, like the title.
        EXPECT_EQ(EditLabel(dialog.findChild<QLineEdit*>("LeName"))->text(), QString::fromUtf8(c.name));
        // These entries are Hungarian's own and read the same over every language beneath.
        EXPECT_EQ(texts["gbrfcalc.caption"], QString::fromUtf8("Ellenállásbecslő"));
        EXPECT_EQ(texts["rgfibretype.caption"], QString::fromUtf8("Száltípus"));
        const char* fibres[] = {"Üvegszál", "Ásványgyapot", "Poliészter"};
        // Compares the three fibre-type items by position.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(texts["rgfibretype.items" + QString::number(i)], QString::fromUtf8(fibres[i]));
    }
}

TEST_F(HungarianWindowTest, PolishBeneathStaysPolish)
{
    Switch(5);
    const std::map<QString, QString> polish = WindowTexts(window.get());
    Switch(7);
    std::map<QString, QString> texts = WindowTexts(window.get());
    for (const char* key :
         {"settings1.caption", "sbabout.hint", "rgceilingframe1.caption", "cbcategory11.items1"}) {
        ASSERT_TRUE(polish.count(key)) << key;
        EXPECT_EQ(Text(texts, key), polish.at(key)) << key;
    }
    // The second layer tab keeps Polish, with its leading blank compared exactly.
    EXPECT_EQ(window->PanelPages[0]->PcPanelLayer->tabText(1), " Warstwa 2");
    // The accuracy entry stays as Polish left it, which is not the "Estimated Accuracy high" of a
    // fresh start.
    EXPECT_EQ(state.Texts.AccuracyTexts[0], "Estimated Accuracy Good");
    // Hungarian still counts as available while Polish is beneath it.
    EXPECT_TRUE(LanguageAvailable(7));
}

// The dialogs Hungarian does not translate, opened after French then Hungarian, show what
// they show after French alone: the French words, not the Hungarian entries of the table
// that the French routine copies into them (layer, thickness, properties, version…).
// A few labels are composed by the dialog itself as it opens, from the table as it stands:
// those read the Hungarian entries, as every message does.
TEST_F(HungarianWindowTest, DialogsOpenedLaterKeepTheLanguageBeneath)
{
    // Keys left out of the comparison: these labels are built while the dialog opens, from the
    // table as it stands, so after Hungarian they read Hungarian.
    const std::set<QString> composedOnOpening = {"lbcoretype.caption", "stmaterialtype.caption",
                                                 "joistdepthlabel.caption", "joistwidthlabel.caption",
                                                 "joistlengthlabel.caption"};
    using Make = std::function<std::unique_ptr<QWidget>()>;
    const std::pair<const char*, Make> dialogs[] = {
        {"material",
         [this] {
             return std::make_unique<TFmMaterial>(window->Construction.Panels[0], state.Lists,
                                                  TMaterialDialogContext{}, window->Texts(), state.Options);
         }},
        {"joist",
         [this] {
             return std::make_unique<TFmJoistDialog>(TJoist{}, TJoistDialogContext{}, window->Texts(),
                                                     state.Options);
         }},
        {"partition",
         [this] {
             return std::make_unique<TFmPanelDimensions>(TPartition{}, TSimpleRoom{}, TDisplayUnits{},
                                                         window->Texts(), state.Options);
         }},
        {"aperture",
         [this] {
             return std::make_unique<TApertureform>([] { return GompertsModel; }, TDialogServices{},
                                                    state.Lists, window->Texts(), state.Options);
         }},
        {"about",
         [this] {
             return std::make_unique<TAboutBox>(settings, 1, window->ProgramSettings(), window->Texts(),
                                                window->Options(), state.Units, window.get());
         }},
        {"settings",
         [this] {
             return std::make_unique<TOrvelSettings>(settings, state.Units, window->Texts(), state.Options,
                                                     window.get());
         }},
    };
    // Runs the whole comparison once over French and once over Polish.
    for (std::uint8_t beneath : {std::uint8_t{1}, std::uint8_t{5}}) {
        Switch(beneath);
        // The texts of each dialog under the complete language alone; index d matches the dialog's
        // position in dialogs.
        std::vector<std::map<QString, QString>> alone;
        for (const auto& [name, make] : dialogs) {
            const std::unique_ptr<QWidget> dialog = make();
            alone.push_back(WindowTexts(dialog.get()));
            // The window title is stored in the map under "title", so a single loop compares it
            // with the controls.
            alone.back()["title"] = dialog->windowTitle();
        }
        // The partition notes are taken before Hungarian, for comparison after it.
        const TPanelDimensionsTexts notes = PanelDimensionsTexts(window->Texts(), state.Options);
        Switch(7);
        for (std::size_t d = 0; d < std::size(dialogs); ++d) {
            SCOPED_TRACE(std::string(dialogs[d].first) + " after language " + std::to_string(beneath));
            const std::unique_ptr<QWidget> dialog = dialogs[d].second();
            std::map<QString, QString> texts = WindowTexts(dialog.get());
            texts["title"] = dialog->windowTitle();
            // Only keys of the dialog as first made are checked; a key that appears only after
            // Hungarian is not compared.
            for (const auto& [key, text] : alone[d])
                if (!composedOnOpening.count(key)) {
                    EXPECT_EQ(Text(texts, key), text) << key.toStdString();
                }
        }
        // The partition dialog's notes on Sewell's correction and edge damping too.
        const TPanelDimensionsTexts hungarianNotes = PanelDimensionsTexts(window->Texts(), state.Options);
        // Only the Sewell-enabled and edge-damping-disabled notes are compared.
        EXPECT_EQ(hungarianNotes.SewellEnabledText, notes.SewellEnabledText);
        EXPECT_EQ(hungarianNotes.EdgeDampingDisabledText, notes.EdgeDampingDisabledText);
    }
}
