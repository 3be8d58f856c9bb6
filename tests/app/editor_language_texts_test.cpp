#include "language_window_fixture.h"

#include "app/editor_window_texts.h"

#include "databases/windows/labeled_edit.h"
#include "databases/windows/material_regions_form.h"
#include "databases/windows/materials_editor_form.h"
#include "databases/windows/region_settings_form.h"
#include "databases/windows/texture_form.h"
#include "engine/program_state.h"

#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QListWidget>
#include <QMenu>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <tuple>

namespace {

// The window's own texts (not those of the windows it owns), keyed by control and property
// in lower case: captions, hints, list items, tab texts, menu titles, the band table's
// headings and the chart's axis titles.
std::map<QString, QString> OwnTexts(QWidget* window)
{
    std::map<QString, QString> texts;
    texts["window.caption"] = window->windowTitle();
    for (QObject* o : window->findChildren<QObject*>()) {
        const QString name = o->objectName().toLower();
        if (name.isEmpty() || name.startsWith("qt_"))
            continue;
        // Menus, though windows of their own, belong to the window that holds them.
        QWidget* owner = nullptr;
        for (QObject* p = o; p && !owner; p = p->parent())
            if (auto* w = qobject_cast<QWidget*>(p); w && !qobject_cast<QMenu*>(w))
                owner = w->window();
        if (owner != window)
            continue;
        if (auto* label = qobject_cast<QLabel*>(o))
            texts[name + ".caption"] = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(o))
            texts[name + ".caption"] = button->text();
        else if (auto* box = qobject_cast<QGroupBox*>(o))
            texts[name + ".caption"] = box->title();
        else if (auto* action = qobject_cast<QAction*>(o))
            texts[name + ".caption"] = action->text();
        else if (auto* menu = qobject_cast<QMenu*>(o))
            texts[name + ".caption"] = menu->title();
        else if (auto* list = qobject_cast<QComboBox*>(o))
            for (int i = 0; i < list->count(); ++i)
                texts[name + ".items" + QString::number(i)] = list->itemText(i);
        else if (auto* tabs = qobject_cast<QTabWidget*>(o))
            for (int i = 0; i < tabs->count(); ++i)
                texts[name + ".tabs" + QString::number(i)] = tabs->tabText(i);
        else if (auto* entries = qobject_cast<QListWidget*>(o))
            for (int i = 0; i < entries->count(); ++i)
                texts[name + ".items" + QString::number(i)] = entries->item(i)->text();
        else if (auto* grid = qobject_cast<QTableWidget*>(o); grid && grid->item(0, 0))
            texts[name + ".cell00"] = grid->item(0, 0)->text();
        else if (auto* chart = qobject_cast<QChartView*>(o))
            texts[name + ".titles"] =
                chart->chart()->axes().isEmpty() ? QString() : chart->chart()->axes().first()->titleText();
        if (auto* widget = qobject_cast<QWidget*>(o); widget && !widget->toolTip().isEmpty())
            texts[name + ".hint"] = widget->toolTip();
    }
    return texts;
}

QString U(const char* text)
{
    return QString::fromUtf8(text);
}

// The editor opened after a switch: each language's texts and departures, and English where
// the language keeps it.
const LaterText kEditorCases[] = {
    // French: the glazing and porous pages carry the main window's captions, five texture
    // buttons show the bare word, the others keep the dots, the OK button reads the table.
    {1, "tfepagecontrol.tabs2", "Vitrage"},
    {1, "tfepagecontrol.tabs4", "Poreux"},
    {1, "btsideatexture.caption", "Texture"},
    {1, "btabsorptiontexture.caption", "Texture"},
    {1, "btfloorcovertexture.caption", "Texture..."},
    {1, "btglazingcoretexture.caption", "Texture..."},
    {1, "cbmaterialcategory.items2", "Bétons / Maçonneries"},
    {1, "cbmaterialcategory.items8", "Autres"},
    {1, "sbmaterialsuserlist.hint", "Afficher base de données Utilisateur : matériaux"},
    {1, "lematerialmanufacturerlabel.caption", "Fabricant"},
    {1, "lbinsulationexpertmodesecuritysetting.caption", "Paramètres de protection (mode expert) :"},
    {1, "clbinsulationexpertsecurity.items0", "Libre"},
    {1, "clbabsorptionexpertsecurity.items2", "Protégé Orvel"},
    // German: its own category label, the flow resistivity from its copy entry, the glazing
    // page from the table's glazing name.
    {2, "lbmaterialcategory.caption", "Kategorie"},
    {2, "leabsorptiondampinglabel.caption", "Strömungswiderstand  "},
    {2, "tfepagecontrol.tabs2", "Isolierverglasung"},
    {2, "tfepagecontrol.tabs4", "Poröses Material"},
    {2, "cbmaterialcategory.items6", "Insulated Panel"},
    {2, "cbmaterialcategory.items8", "Weitere"},
    // Spanish: its category list ends "Otro"; the exit command keeps the Spanish word; the
    // hints, the glazing core and side B fields and the glazing page stay English, the
    // hints' shortcuts written as Qt writes them in Spanish.
    {3, "cbmaterialcategory.items0", "Lista completa"},
    {3, "cbmaterialcategory.items8", "Otro"},
    {3, "exit1.caption", "Salir"},
    {3, "sbundo.hint", "Undo (Control+Z)"},
    {3, "sbmateriallock.hint", "Un/Lock the selected item (Control+L)"},
    {3, "leglazingcoredensitylabel.caption", "Density"},
    {3, "btglazingsidebtexture.caption", "Texture..."},
    {3, "tfepagecontrol.tabs2", "Glazing"},
    {3, "sgfloordata.cell00", "Frequency (Hz)"},
    // Swedish: the pages from the main window; caption, hints, categories, menus it leaves
    // to English.
    {4, "tfepagecontrol.tabs2", "Fönster"},
    {4, "tfepagecontrol.tabs4", "Poröst material"},
    {4, "window.caption", "ORVEL Materials Editor"},
    {4, "lbmaterialcategory.caption", "Category"},
    {4, "cbmaterialcategory.items8", "Other"},
    {4, "file1.caption", "File"},
    {4, "printpreview1.caption", "Print preview"},
    {4, "sbredo.hint", "Redo (Ctrl+Y)"},
    {4, "leglazingsidebdampinglabel.caption", "Damping (η)"},
    {4, "lesideadampinglabel.caption", "Dämpning (η)"},
    {4, "clbfloorcoverexpertsecurity.items1", "Låst av användaren"},
    {4, "sgfloordata.cell00", "Frequency (Hz)"},
    // Polish: the category list and its label in English, side A, core and side B texture
    // buttons with the bare word; the window's caption and glazing side A fields stay English.
    {5, "lbmaterialcategory.caption", "Category"},
    {5, "cbmaterialcategory.items8", "Other"},
    {5, "lesideadensitylabel.caption", "Gęstość"},
    {5, "window.caption", "ORVEL Materials Editor"},
    {5, "leglazingsideadensitylabel.caption", "Density"},
    {5, "tfepagecontrol.tabs4", "Materiał porowaty"},
    // Traditional Chinese: the pages from the main window, damping without the symbol.
    {6, "tfepagecontrol.tabs2", "雙層/三層中空玻璃"},
    {6, "tfepagecontrol.tabs4", "穿孔材料"},
    {6, "lesideadampinglabel.caption", "阻尼"},
    {6, "leglazingsidebdampinglabel.caption", "Damping (η)"},
    {6, "cbmaterialcategory.items1", "Gypsum"},
};

} // namespace

using EditorLanguageTest = LanguageWindowTest;

TEST_F(EditorLanguageTest, AnEditorOpenedAfterTheSwitchShowsTheLanguageInUse)
{
    ExpectTextsOfWindowsOpenedLater(kEditorCases, [this] {
        TMaterialsEditorForm editor(state.Editor, settings, state.Files, state.Units, state.Options, window->Texts(), window.get());
        SetLanguageEditorWindows(&editor, window->Texts(), state.Options);
        return OwnTexts(&editor);
    });
}

TEST_F(EditorLanguageTest, TheSmallWindowsFollowTheirLanguagesButtons)
{
    // The texture window's buttons stay English where the language does not name them; the
    // record-region window's take the table's words only in the languages that set them.
    // The language, then the two windows' Cancel buttons and the end of the welcome text.
    const std::tuple<std::uint8_t, const char*, const char*, const char*> cases[] = {
        {1, "Cancel", "Cancel", "\nSélectionnez votre pays :"},
        {2, "Abbrechen", "Cancel", "\nBitte Ihre Region(en) auswählen:"},
        {3, "Cancel", "Cancel", "\nPor favor, elija su región o regiones:"},
        {4, "Cancel", "Avbryt", "\nPlease select your region(s):"},
        {5, "Anuluj", "Anuluj", "\n Wybierz kraj"},
        {6, "Cancel", "取消", "\n请选择你的地区"},
    };
    for (const auto& [language, textureCancel, regionCancel, welcomeEnd] : cases) {
        Switch(language);
        TTextureForm texture(window->Texts(), window.get());
        TFMMaterialRegionsProperty record(state.Editor.TypeNames().CountryNames, window->Texts(), window.get());
        TFMRegionSettings regions(state.Editor, settings, window->Texts(), window.get());
        for (QWidget* w : {static_cast<QWidget*>(&texture), static_cast<QWidget*>(&record),
                           static_cast<QWidget*>(&regions)})
            SetLanguageWindowTexts(w, state.Texts, state.Options);
        EXPECT_EQ(texture.BTCancel->text(), U(textureCancel)) << int(language);
        EXPECT_EQ(texture.GBTexture->title(), QString::fromStdString(state.Texts.txtChooseTexture));
        EXPECT_EQ(record.BTCancel->text(), U(regionCancel)) << int(language);
        EXPECT_TRUE(regions.LBSelectRegionSettings->text().endsWith(U(welcomeEnd)))
            << int(language) << " " << regions.LBSelectRegionSettings->text().toStdString();
    }
}

TEST_F(EditorLanguageTest, FrenchThenEnglishRestoresEveryEnglishTextOfAnOpenEditor)
{
    TMaterialsEditorForm editor(state.Editor, settings, state.Files, state.Units, state.Options, window->Texts(), window.get());
    SetLanguageEditorWindows(&editor, window->Texts(), state.Options);
    const std::map<QString, QString> english = OwnTexts(&editor);
    const std::map<QString, QString> englishRegions = OwnTexts(editor.RegionSettingsForm);
    const std::map<QString, QString> englishTexture = OwnTexts(editor.TextureForm);

    Switch(1);
    ASSERT_EQ(Text(OwnTexts(&editor), "tfepagecontrol.tabs4"), "Poreux");
    ASSERT_EQ(Text(OwnTexts(&editor), "lematerialmanufacturerlabel.caption"), "Fabricant");
    ASSERT_NE(OwnTexts(editor.RegionSettingsForm), englishRegions);

    Switch(0);
    EXPECT_EQ(OwnTexts(&editor), english);
    EXPECT_EQ(OwnTexts(editor.RegionSettingsForm), englishRegions);
    EXPECT_EQ(OwnTexts(editor.TextureForm), englishTexture);
    EXPECT_EQ(editor.CbMaterialCategory->count(), 9);
}

TEST_F(EditorLanguageTest, NoTextOfTheEditorIsEmptyInAnyLanguage)
{
    TMaterialsEditorForm editor(state.Editor, settings, state.Files, state.Units, state.Options, window->Texts(), window.get());
    SetLanguageEditorWindows(&editor, window->Texts(), state.Options);
    const std::map<QString, QString> english = OwnTexts(&editor);
    for (const std::uint8_t language : {1, 2, 3, 4, 5, 6}) {
        Switch(language);
        const std::map<QString, QString> texts = OwnTexts(&editor);
        for (const auto& [key, text] : english) {
            if (!text.trimmed().isEmpty()) {
                EXPECT_FALSE(Text(texts, key).trimmed().isEmpty())
                    << int(language) << " " << key.toStdString();
            }
        }
    }
}

TEST_F(EditorLanguageTest, PolishEditorTextsOverTheEnglishOnes)
{
    Switch(5);
    const TInterfaceTexts& polish = state.Texts;
    TMaterialsEditorForm editor(state.Editor, settings, state.Files, state.Units, state.Options, window->Texts(), window.get());
    TFMRegionSettings regions(state.Editor, settings, window->Texts(), window.get());
    SetLanguageEditorWindows(&editor, window->Texts(), state.Options);
    SetLanguageWindowTexts(&regions, state.Texts, state.Options);

    const std::map<QString, QString> texts = OwnTexts(&editor);
    // The category list keeps the English words; side A, core and side B show the bare word.
    EXPECT_EQ(Text(texts, "lbmaterialcategory.caption"), "Category");
    EXPECT_EQ(Text(texts, "cbmaterialcategory.items8"), "Other");
    EXPECT_EQ(Text(texts, "btcoretexture.caption"), QString::fromStdString(polish.txtTexture));
    EXPECT_EQ(Text(texts, "btabsorptiontexture.caption"), QString::fromStdString(polish.txtTexture) + "...");
    EXPECT_EQ(Text(texts, "lesideadensitylabel.caption"), U("Gęstość"));
    // What Polish leaves out stays English.
    EXPECT_EQ(Text(texts, "window.caption"), "ORVEL Materials Editor");
    EXPECT_EQ(Text(texts, "leglazingsideadensitylabel.caption"), "Density");
    EXPECT_EQ(regions.LBSelectRegionSettings->text(),
              " Witaj w programie ORVELVersion " + QString::fromStdString(std::string(ProgramVersion)) + "." +
                  QString::number(ProgramRelease) + "\n Wybierz kraj");
}

TEST_F(EditorLanguageTest, EveryLabelAndButtonOfTheEditorHoldsItsTextInEveryLanguage)
{
    for (const std::uint8_t language : {0, 1, 2, 3, 4, 5, 6}) {
        Switch(language);
        TMaterialsEditorForm editor(state.Editor, settings, state.Files, state.Units, state.Options, window->Texts(), window.get());
        SetLanguageEditorWindows(&editor, window->Texts(), state.Options);
        for (QLabel* label : editor.findChildren<QLabel*>()) {
            const QString text = label->text();
            if (label->window() != &editor || text.isEmpty() || text.contains('\n'))
                continue;
            const QRect needed = label->fontMetrics().boundingRect(
                QRect(0, 0, label->width(), 1000), label->wordWrap() ? int(Qt::TextWordWrap) : 0, text);
            EXPECT_LE(needed.width(), label->width()) << int(language) << " " << text.toStdString();
            EXPECT_LE(needed.height(), label->height()) << int(language) << " " << text.toStdString();
        }
        for (QAbstractButton* button : editor.findChildren<QAbstractButton*>()) {
            const QString text = button->text().trimmed();
            if (button->window() != &editor || text.size() <= 3)
                continue;
            EXPECT_LE(button->fontMetrics().horizontalAdvance(text) + 8, button->width())
                << int(language) << " " << text.toStdString();
        }
    }
}

// Hungarian does not translate the editor: one opened after French then Hungarian shows
// the French texts, not the Hungarian entries of the table the French routine reads.
TEST_F(EditorLanguageTest, HungarianLeavesAnEditorOpenedLaterInTheLanguageBeneath)
{
    std::map<QString, QString> french;
    Switch(1);
    {
        TMaterialsEditorForm editor(state.Editor, settings, state.Files, state.Units, state.Options, window->Texts(), window.get());
        SetLanguageEditorWindows(&editor, window->Texts(), state.Options);
        french = OwnTexts(&editor);
    }
    Switch(7);
    TMaterialsEditorForm editor(state.Editor, settings, state.Files, state.Units, state.Options, window->Texts(), window.get());
    SetLanguageEditorWindows(&editor, window->Texts(), state.Options);
    const std::map<QString, QString> texts = OwnTexts(&editor);
    for (const auto& [key, text] : french) {
        EXPECT_EQ(Text(texts, key), text) << key.toStdString();
    }
}
