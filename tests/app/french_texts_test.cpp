/*
 * Checks that switching the interface to French (language 1) puts the quoted French texts on the
 * main window and the settings dialog, keeps English wherever French has no text, and restores the
 * English texts exactly on the way back. Snapshot walks every named top-level window recursively
 * and gathers captions, list items, tab texts and tooltips into a map keyed by object path, so
 * whole windows can be compared before and after a switch. The fixture helpers Caption, Hint and
 * Item find single controls by name through ControlTexts. TearDown puts the shared text table back
 * to English and metric units so no test sees another's language.
 */
#include "main_window_fixture.h"

#include "app/controls.h"
#include "app/language_switch.h"
#include "app/settings_dialog.h"

#include "engine/display_units.h"
#include "engine/interface_texts.h"
#include "engine/program_state.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>

namespace {

// Every text a user can read on a window and its dialogs, keyed by the path of names.
using TextSnapshot = std::map<QString, QString>;

// At most one caption is recorded per object, and the first matching cast in the if-else chain
// wins. List items, tab texts and the tooltip are added independently of it. An unnamed child is
// keyed by "#" and its position among all siblings, named ones included: for children "A",
// unnamed, unnamed under "Main" the keys are "Main/A", "Main/#1" and "Main/#2". Keys therefore
// stay comparable between snapshots only while the child order does not change.
void Collect(const QObject* o, const QString& path, TextSnapshot& texts)
{
    if (auto* label = qobject_cast<const QLabel*>(o))
        texts[path + ".caption"] = label->text();
    else if (auto* button = qobject_cast<const QAbstractButton*>(o))
        texts[path + ".caption"] = button->text();
    else if (auto* group = qobject_cast<const QGroupBox*>(o))
        texts[path + ".caption"] = group->title();
    else if (auto* action = qobject_cast<const QAction*>(o))
        texts[path + ".caption"] = action->text();
    else if (auto* menu = qobject_cast<const QMenu*>(o))
        texts[path + ".caption"] = menu->title();
    if (auto* list = qobject_cast<const QComboBox*>(o))
        for (int i = 0; i < list->count(); ++i)
            texts[path + ".item" + QString::number(i)] = list->itemText(i);
    if (auto* pages = qobject_cast<const QTabWidget*>(o))
        for (int i = 0; i < pages->count(); ++i)
            texts[path + ".tab" + QString::number(i)] = pages->tabText(i);
    // Every widget gets a hint entry even when its tooltip is empty, so a tooltip appearing or
    // vanishing after a switch changes the snapshot.
    if (auto* widget = qobject_cast<const QWidget*>(o))
        texts[path + ".hint"] = widget->toolTip();
    int index = 0;
    for (const QObject* child : o->children()) {
        const QString name = child->objectName().isEmpty() ? "#" + QString::number(index) : child->objectName();
        Collect(child, path + "/" + name, texts);
        ++index;
    }
}

// Only top-level widgets with an object name are walked, each starting its paths at that name; the
// map's ordering makes the result independent of the order Qt lists the windows in.
TextSnapshot Snapshot()
{
    TextSnapshot texts;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (!window->objectName().isEmpty())
            Collect(window, window->objectName(), texts);
    return texts;
}

class FrenchWindowTest : public MainWindowTest {
  protected:
    void TearDown() override
    {
        // The dialog goes first because the window is its Qt parent: deleting the window first
        // would delete the dialog too, and the unique_ptr would then delete it a second time.
        settingsDialog_.reset();
        window.reset();
        SwitchLanguage(state, 0); // the text table is still the process's
        TDisplayUnits metric; // the text table is still the process's
        SetUnitLabels(metric, InterfaceTexts);
    }
    // The window and, open beside it, the settings dialog: the switch reaches both.
    TOrvelSettings& OpenWithSettingsDialog()
    {
        OpenWindow();
        settingsDialog_ = std::make_unique<TOrvelSettings>(settings, state.Units, window->Texts(),
                                                           state.Options, window.get());
        settingsDialog_->show();
        // Lets the events queued by show() run before a test reads any texts.
        QApplication::processEvents();
        return *settingsDialog_;
    }
    ControlTexts Controls() const { return ControlTexts(window.get()); }
    QString Caption(const QString& name) const
    {
        const std::optional<QString> caption = Controls().CaptionOf(name);
        // The failure is recorded but an empty string is returned, so the calling EXPECT_EQ still
        // runs and reports the mismatch.
        if (!caption)
            ADD_FAILURE() << "no caption for " << name.toStdString();
        return caption.value_or(QString());
    }
    QString Hint(const QString& name) const
    {
        auto* widget = qobject_cast<QWidget*>(Controls().Find(name));
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget ? widget->toolTip() : QString();
    }
    QString Item(const QString& name, int index) const
    {
        QObject* o = Controls().Find(name);
        // A radio group, a combo box and a tab widget are tried in turn; any other control counts
        // as a failure and yields an empty text.
        if (auto* radio = qobject_cast<TRadioGroup*>(o))
            return radio->ItemText(index);
        if (auto* list = qobject_cast<QComboBox*>(o))
            return list->itemText(index);
        if (auto* pages = qobject_cast<QTabWidget*>(o))
            return pages->tabText(index);
        ADD_FAILURE() << "no items in " << name.toStdString();
        return {};
    }

  private:
    // Empty unless OpenWithSettingsDialog ran; reset in TearDown before the window.
    std::unique_ptr<TOrvelSettings> settingsDialog_;
};

} // namespace

TEST_F(FrenchWindowTest, MainWindowShowsTheQuotedFrenchTexts)
{
    OpenWindow();
    // The switch comes after the window is open, so the French texts must be written into live
    // controls rather than read at construction.
    SwitchLanguage(state, 1);
    struct Case {
        const char* control;
        QString expected;
    };
    const Case captions[] = {
        {"TsLayer11", "Couche 1"},
        {"TsLayer46", "Couche 6"},
        {"LbCategory23", "Catégorie"},
        {"LbMaterial12", "Matériau"},
        {"BbSearch1", "Rechercher"},
        {"DoubleGlazingPage", "Vitrage"},
        {"FacingPage", "Poreux"},
        {"Lbfo", "Fréquence de résonance : "},
        {"Panel_2_Page", "Paroi 2"},
        {"JobNo", "N° de dossier "},
    };
    for (const Case& c : captions)
        EXPECT_EQ(Caption(c.control), c.expected) << c.control;
    // The tooltip is compared with the table entry as it stands after the switch, which checks
    // that the switch reached tooltips without fixing the wording here.
    EXPECT_EQ(Hint("BbResetSearch2"), QString::fromStdString(InterfaceTexts.txtReset));
    const QStringList categories = {"Toutes", "Plâtres", "Bétons / Maçonneries", "Bois", "Fibrociments",
                                    "Vitrages", "Panneaux isolés", "Profilés métalliques", "Autres"};
    for (int i = 0; i < categories.size(); ++i)
        EXPECT_EQ(Item("CbCategory34", i), categories[i]) << i;
    // French names the steel studs in millimetres with a decimal comma, including on the first and
    // third frame groups at different item positions.
    EXPECT_EQ(Item("RgFrameType1", 3), "Ossature métallique simple (0,55 mm)");
    EXPECT_EQ(Item("RgFrameType3", 4), "Ossature métallique simple (1,0 - 1,6 mm)");
    EXPECT_EQ(Item("RgFrameType2", 6), QString::fromStdString(InterfaceTexts.txtConnSteelStudResilRail));
    EXPECT_EQ(QString::fromStdString(InterfaceTexts.ReportTexts.PageNo), "Page n° ");
}

TEST_F(FrenchWindowTest, SteelStudItemsNameMillimetresInEveryRegion)
{
    OpenWindow("en_CA.UTF-8");
    SwitchLanguage(state, 0);
    // Under a Canadian locale the English item ends in gauges; the assert stops the test if it
    // does not, since the French millimetre checks would then prove nothing.
    ASSERT_TRUE(Item("RgFrameType1", 4).endsWith(" (20g-16g)")) << "Canada names gauges in English";
    SwitchLanguage(state, 1);
    EXPECT_EQ(Item("RgFrameType1", 3), "Ossature métallique simple (0,55 mm)");
    EXPECT_EQ(Item("RgFrameType2", 4), "Ossature métallique simple (1,0 - 1,6 mm)");
}

TEST_F(FrenchWindowTest, WhatFrenchLeavesOutReadsEnglish)
{
    OpenWindow();
    SwitchLanguage(state, 1);
    // These captions and table texts have no French version and must keep their English wording
    // after the switch.
    EXPECT_EQ(Caption("LbSTC"), "STC");
    EXPECT_EQ(Caption("MiPreview"), "Preview");
    EXPECT_EQ(Caption("MiPrinterSetup"), "Printer Setup");
    EXPECT_EQ(InterfaceTexts.AccuracyTexts[0], "Estimated Accuracy high");
    EXPECT_EQ(InterfaceTexts.txtCopyAll, "Copy all");
    EXPECT_EQ(InterfaceTexts.txtShowHideElementPlots, "Show/hide element plots");
}

TEST_F(FrenchWindowTest, FirstStartInFrenchFillsWhatFrenchLeavesOutWithEnglish)
{
    // Starting directly in French, with no earlier English switch, must still leave English in
    // every text French lacks.
    FirstStartIn(1);
    EXPECT_EQ(Caption("TsLayer12"), "Couche 2");
    EXPECT_EQ(InterfaceTexts.txtCopyAll, "Copy all");
    EXPECT_EQ(InterfaceTexts.txtReturnOrvelKeepData, "Return to Orvel, keep data");
    EXPECT_EQ(InterfaceTexts.AccuracyTexts[3], "Estimated Accuracy Unknown");
}

TEST_F(FrenchWindowTest, SwitchingBackLeavesExactlyTheEnglishTexts)
{
    OpenWithSettingsDialog();
    SwitchLanguage(state, 0);
    const TextSnapshot english = Snapshot();
    SwitchLanguage(state, 1);
    const TextSnapshot french = Snapshot();
    // Switching must change at least one text in the window or dialog.
    EXPECT_NE(french, english);
    SwitchLanguage(state, 0);
    // The whole snapshot, tooltips and list items included, must match the English one exactly.
    EXPECT_EQ(Snapshot(), english);
    // Twice in a row is once.
    SwitchLanguage(state, 1);
    SwitchLanguage(state, 1);
    EXPECT_EQ(Snapshot(), french);
}

TEST_F(FrenchWindowTest, NoCaptionEnglishFillsIsEmptyInFrench)
{
    OpenWithSettingsDialog();
    SwitchLanguage(state, 0);
    const TextSnapshot english = Snapshot();
    SwitchLanguage(state, 1);
    // Only keys that held a non-empty English text are checked; keys new in French are skipped. A
    // text starting with " (" would be a bare suffix such as a thickness with no name before it.
    for (const auto& [key, text] : Snapshot()) {
        const auto was = english.find(key);
        if (was != english.end() && !was->second.isEmpty()) {
            EXPECT_FALSE(text.isEmpty()) << key.toStdString();
            EXPECT_FALSE(text.startsWith(" (")) << key.toStdString();
        }
    }
}

TEST_F(FrenchWindowTest, SettingsDialogOffersFrenchAndShowsItsTexts)
{
    TOrvelSettings& dialog = OpenWithSettingsDialog();
    auto* languages = dialog.findChild<TRadioGroup*>("LanguageRadioGroup");
    ASSERT_NE(languages, nullptr);
    const QList<QRadioButton*> items = languages->findChildren<QRadioButton*>();
    // Guarantees items[1] exists before it is read.
    ASSERT_GE(items.size(), 2);
    EXPECT_TRUE(items[1]->isEnabled());
    EXPECT_EQ(languages->ItemText(1), QString::fromUtf8("Français"));

    SwitchLanguage(state, 1);
    EXPECT_EQ(dialog.windowTitle(), "Paramètres");
    const ControlTexts c(&dialog);
    EXPECT_EQ(qobject_cast<TRadioGroup*>(c.Find("Evaluationradiogroup"))->ItemText(0),
              "ISO 717-1 (Rw) / ISO 717-2 (Ln,w)");
    EXPECT_EQ(qobject_cast<TRadioGroup*>(c.Find("Evaluationradiogroup"))->ItemText(1),
              "ASTM E413 (STC) / E492 (IIC)");
    EXPECT_EQ(qobject_cast<QGroupBox*>(c.Find("RainOutputRadioGroup"))->title(), "Type de niveau sonore calculé");
    EXPECT_EQ(qobject_cast<QGroupBox*>(c.Find("GBMaterislUserLists"))->title(), "Fichiers de l'utilisateur");
    EXPECT_EQ(qobject_cast<QGroupBox*>(c.Find("GBMaterialsEditor"))->title(), "Bases de données de matériaux");
    EXPECT_EQ(qobject_cast<QLabel*>(c.Find("LBRegionSettings"))->text(), "Modifier les paramètres régionaux");
    EXPECT_EQ(languages->ItemText(2), "Deutsch"); // the native names stay
}

TEST_F(FrenchWindowTest, DialogsOpenedLaterSpeakTheLanguageInUse)
{
    // The language is stored before the window opens, so a dialog built afterwards must read
    // French without any call to SwitchLanguage.
    settings.Write("Language", "1");
    OpenWindow();
    TOrvelSettings dialog(settings, state.Units, window->Texts(), state.Options, window.get());
    EXPECT_EQ(dialog.windowTitle(), "Paramètres");
    EXPECT_EQ(dialog.findChild<QGroupBox*>("GBMaterislUserLists")->title(), "Fichiers de l'utilisateur");
}
