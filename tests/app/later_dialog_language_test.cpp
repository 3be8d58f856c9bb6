/*
 * Checks that dialogs built after a language switch show the texts of that language. Each table
 * row pairs a language index with a lower-case control-and-property key and the text expected
 * there; some rows expect English, where that language keeps the English wording. Each table goes
 * to ExpectTextsOfWindowsOpenedLater together with a lambda that builds the dialog and returns its
 * texts. The title tests switch twice in a row and then check the dialogs' titles, so a title has
 * to follow the later switch.
 */
#include "language_window_fixture.h"

#include "app/about_box.h"
#include "app/settings_dialog.h"

#include <gtest/gtest.h>

using LaterDialogLanguageTest = LanguageWindowTest;

namespace {

// Texts a dialog opened after the switch must show: each language's own wording, and
// English where that language keeps the English text.
const LaterText kSettingsCases[] = {
    {1, "gbmaterisluserlists.caption", "Fichiers de l'utilisateur"},
    {2, "applybutton.caption", "Übernehmen"},
    {2, "gbmaterisluserlists.caption", "Materials User List locations"},
    {3, "applybutton.caption", "Aplicar"},
    {3, "rgflankinglw.caption", "construcción ligera"},
    {3, "rgflankingmasonry.caption", "construcción pesada "},
    {3, "lbrestartmessage.caption", "Por favor, reinicie ORVEL si cambia las unidades"},
    {3, "gbmaterisluserlists.caption", "Materials User List locations"},
    {3, "cbusecustomflanking.caption", "Use Custom Flanking"},
    {3, "rgflankingmasonry.items3", "Rigid T junction 150mm concrete elements"},
    {4, "applybutton.caption", "tillämpa"},
    {4, "rgflankinglw.caption", "Lättvägg"},
    {4, "rgflankingmasonry.caption", "Tung vägg"},
    {4, "lbopenmaterialseditor.caption", "Open Materials Editor:"},
    {5, "gbmaterisluserlists.caption", "Pliki użytkownika"},
    {5, "rgflankingmasonry.caption", "Murowana"},
    {5, "rainoutputradiogroup.caption", " Wyjście"},
    {5, "gbmaterialseditor.caption", "Edytor"},
    {5, "evaluationradiogroup.items1", " ASTM E492, E 413 (STC, IIC)"},
    {6, "applybutton.caption", "應用"},
    {6, "lbregionsettings.caption", "调整地区设定:"},
    {6, "gbmaterisluserlists.caption", "Materials User List locations"},
    {6, "cbshowauralisationbuttons.caption", "Show Auralisation Buttons"},
};

// Same layout as the settings cases, with rows for languages 2 to 6 only.
const LaterText kAboutCases[] = {
    {2, "bbcheckupdates.caption", "Nach Aktualisierungen suchen"},
    {2, "gbupdates.caption", "Aktualisierungen"},
    {3, "bbcontact.caption", "Contacto"},
    {3, "gbupdates.caption", "Actualizaciones"},
    {4, "bbcontact.caption", "Kontakt"},
    {4, "gbupdates.caption", "Uppdateringar"},
    {5, "bbcontact.caption", "Kontakt"},
    {6, "lblatestrelease.caption", "最新版本是 "},
    {6, "bbcheckupdates.caption", "檢查更新"},
};

} // namespace

TEST_F(LaterDialogLanguageTest, SettingsDialogOpenedAfterTheSwitchSpeaksTheLanguage)
{
    // The dialog is built inside the lambda, on window->Texts() as they are when the lambda is
    // called, parented to the window, and lives only until WindowTexts has read it.
    ExpectTextsOfWindowsOpenedLater(kSettingsCases, [this] {
        TOrvelSettings dialog(settings, state.Units, window->Texts(), state.Options, window.get());
        return WindowTexts(&dialog);
    });
}

TEST_F(LaterDialogLanguageTest, AboutBoxOpenedAfterTheSwitchSpeaksTheLanguage)
{
    ExpectTextsOfWindowsOpenedLater(kAboutCases, [this] {
        TAboutBox box(settings, 1, window->ProgramSettings(), window->Texts(), window->Options(), state.Units,
                      window.get());
        return WindowTexts(&box);
    });
}

TEST_F(LaterDialogLanguageTest, SwedishSettingsDialogTitleAfterGerman)
{
    // Two switches one after the other; the expected titles are the Swedish ones, those of the
    // second switch.
    SwitchLanguage(state, 2);
    Switch(4);
    TOrvelSettings settingsDialog(settings, state.Units, window->Texts(), state.Options, window.get());
    // fromUtf8 is needed for the non-ASCII letter in the title; the about box title below is plain
    // ASCII, so a literal compares as it is.
    EXPECT_EQ(settingsDialog.windowTitle(), QString::fromUtf8("Inställningar..."));
    TAboutBox box(settings, 1, window->ProgramSettings(), window->Texts(), window->Options(), state.Units,
                  window.get());
    EXPECT_EQ(box.windowTitle(), "Om Orvel");
}

TEST_F(LaterDialogLanguageTest, ChineseSettingsDialogTitleAfterSwedish)
{
    SwitchLanguage(state, 4);
    Switch(6);
    TOrvelSettings settingsDialog(settings, state.Units, window->Texts(), state.Options, window.get());
    // Only the settings dialog title is checked after this pair of switches.
    EXPECT_EQ(settingsDialog.windowTitle(), QString::fromUtf8("設定..."));
}
