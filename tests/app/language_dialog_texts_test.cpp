// The dialogs opened after a change of language: their texts in French, German, Spanish,
// Swedish, Polish and Chinese, the texts these languages leave in English, and the Sewell
// and edge-damping notes of the partition dialog.

#include "language_window_fixture.h"

#include "app/absorber_dialog.h"
#include "app/dialog_fields.h"
#include "app/element_dialog_texts.h"
#include "app/joist_dialog.h"
#include "app/leak_dialogs.h"
#include "app/leak_picture_window.h"
#include "app/material_dialog.h"
#include "app/partition_dialog.h"
#include "app/properties_grid.h"
#include "app/search_prompt.h"
#include "app/texture_chooser.h"

#include "engine/leak_models.h"
#include "engine/program_state.h"

#include "reports/pdf_dialog.h"

#include "tools/outdoor_indoor_windows/facade_factors_form.h"
#include "tools/outdoor_indoor_windows/indoor_outdoor_calc_form.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_chart.h"
#include "tools/outdoor_indoor_windows/source_spectrum_form.h"
#include "tools/outdoor_indoor_windows/typical_rt_form.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The dialogs that Make can build. The numeric value of each appears in the scoped trace of a
// failing case.
enum class Dialog {
    Aperture,
    Slit,
    Joist,
    Absorber,
    Partition,
    LeakPicture,
    Material,
    Grid,
    Texture,
    Search
};

struct DialogText {
    Dialog dialog;
    // "title" is a special key that compares the window title instead of a control text.
    const char* key; // "title", or a control's key as WindowTexts gives it
    const char* expected;
};

// Builds dialogs after a language switch and compares their texts against tables of expected
// words.
class LanguageDialogTexts : public LanguageWindowTest {
  protected:
    // Each call builds a new dialog from window->Texts() and state.Options, so it takes the texts
    // of the last language switched to. The contexts are default-constructed, and the material
    // dialog uses the construction's first panel.
    std::unique_ptr<QWidget> Make(Dialog dialog)
    {
        switch (dialog) {
        case Dialog::Aperture:
            return std::make_unique<TApertureform>([] { return GompertsModel; }, TDialogServices{},
                                                   state.Lists, window->Texts(), state.Options);
        case Dialog::Slit:
            return std::make_unique<TSlitform>([] { return GompertsModel; }, TDialogServices{}, state.Lists,
                                               window->Texts(), state.Options);
        case Dialog::Joist:
            return std::make_unique<TFmJoistDialog>(TJoist{}, TJoistDialogContext{}, window->Texts(),
                                                    state.Options);
        case Dialog::Absorber:
            return std::make_unique<TFmAbsorberProperties>(TDialogServices{}, window->Texts(), state.Options);
        case Dialog::Partition:
            return std::make_unique<TFmPanelDimensions>(TPartition{}, TSimpleRoom{}, TDisplayUnits{},
                                                        window->Texts(), state.Options);
        case Dialog::LeakPicture:
            return std::make_unique<TFmLeakPicture>(window->Texts(), state.Options);
        case Dialog::Material:
            return std::make_unique<TFmMaterial>(window->Construction.Panels[0], state.Lists,
                                                 TMaterialDialogContext{}, window->Texts(), state.Options);
        case Dialog::Grid:
            return std::make_unique<TFmProperties>(window->Construction, state.Lists, TPropertyContext{},
                                                   window->Texts(), state.Options);
        case Dialog::Texture:
            return std::make_unique<TFmTextureProperty>(0x00FF00, 0, window->Texts(), state.Options);
        case Dialog::Search:
            return std::make_unique<TFmSearchString>(QString(), window->Texts(), state.Options);
        }
        // Reached only for a value outside the enumeration; the null pointer is caught by the
        // ASSERT in Check.
        return nullptr;
    }
    // Opens each dialog of the table after choosing `language` and compares its texts.
    void Check(std::uint8_t language, const std::vector<DialogText>& cases)
    {
        // The language is switched once for the whole table, so every case sees the same language.
        Switch(language);
        for (const DialogText& c : cases) {
            SCOPED_TRACE(std::string(c.key) + " of dialog " + std::to_string(int(c.dialog)));
            // A new dialog for each case, so no case depends on what an earlier one did to a
            // dialog.
            std::unique_ptr<QWidget> dialog = Make(c.dialog);
            ASSERT_NE(dialog, nullptr);
            const QString expected = QString::fromUtf8(c.expected);
            // The title is compared and the case moves on, since the title is not in the map of
            // control texts.
            if (QString(c.key) == "title") {
                EXPECT_EQ(dialog->windowTitle(), expected);
                continue;
            }
            std::map<QString, QString> texts = WindowTexts(dialog.get());
            // A missing key stops Check at this case, as ASSERT returns from the helper, and the
            // cases after it are not run.
            ASSERT_TRUE(texts.count(c.key));
            EXPECT_EQ(texts[c.key], expected);
        }
    }
};

} // namespace

TEST_F(LanguageDialogTexts, French)
{
    // French: the texts it translates, then the ones it leaves, which must read English and not
    // those of any language before.
    Check(1, {
                 {Dialog::Material, "title", "Propriétés du matériau"},
                 {Dialog::Material, "lecoremoduluspropslabel.caption", "Module d'Young (MPa)"},
                 {Dialog::Material, "lecoreetalabel.caption", "Facteur de perte"},
                 {Dialog::Material, "lecoreplateaulabel.caption", "Épaisseur"},
                 {Dialog::Material, "bbcancel.caption", "Annuler"},
                 {Dialog::Material, "bbhelp.caption", "Aide"},
                 {Dialog::Material, "pcmaterial.tabs1", "Âme"},
                 {Dialog::Partition, "label5.caption", "Volume du local"},
                 {Dialog::Partition, "bitbtn2.caption", "Annuler"},
                 {Dialog::Slit, "slitabsorptiondescription.caption", "Absorption dans la cavité"},
                 {Dialog::Aperture, "apertureabsorptiondescription.caption", "Absorption dans la cavité"},
                 // What French leaves out reads English.
                 {Dialog::Joist, "cancelbtn.caption", "Cancel"},
                 {Dialog::Material, "pcmaterial.tabs3", "Profile"},
                 {Dialog::Grid, "title", "Material Properties"},
                 {Dialog::Grid, "bbcancel.caption", "Cancel"},
                 {Dialog::Texture, "bbcancel.caption", "Cancel"},
             });
}

TEST_F(LanguageDialogTexts, German)
{
    // Unlike French, German translates the joist dialog's Cancel and the grid's title, but it
    // leaves the absorber estimator and the slit and aperture hints in English.
    Check(2, {
                 {Dialog::Material, "title", "Materialeigenschaften"},
                 {Dialog::Material, "lbcoretype.caption", "Kern"},
                 {Dialog::Material, "lecoremoduluspropslabel.caption", "E-Modul "},
                 {Dialog::Material, "bbcancel.caption", "Abbrechen"},
                 {Dialog::Partition, "label5.caption", "Raumvolumen"},
                 {Dialog::Partition, "bitbtn2.caption", "Abbrechen"},
                 {Dialog::Slit, "slitabsorptiondescription.caption", "Hohlraumdämpfung"},
                 {Dialog::Aperture, "apertureabsorptiondescription.caption", "Hohlraumdämpfung"},
                 {Dialog::Joist, "cancelbtn.caption", "Abbrechen"},
                 {Dialog::Grid, "title", "Materialeigenschaften"},
                 {Dialog::Texture, "bbcancel.caption", "Abbrechen"},
                 // Kept in English by German.
                 {Dialog::Absorber, "gbrfcalc.caption", "Flow Resistivity Estimator"},
                 {Dialog::Absorber, "rgfibretype.caption", "Fibre Type"},
                 {Dialog::Absorber, "rgfibretype.items1", "Mineral Wool"},
                 {Dialog::Slit, "massoneedit.hint", "Mass of sealant on side 1 of slit"},
                 {Dialog::Aperture, "amechelbox.hint", "Set to Mechel calculation in Tools/Settings..."},
             });
}

TEST_F(LanguageDialogTexts, Spanish)
{
    // The Spanish help caption keeps its '&' mnemonic marker, and it is compared literally.
    Check(3, {
                 {Dialog::Material, "title", "Propiedades del material"},
                 {Dialog::Material, "lecoredensitypropslabel.caption", "Densidad del núcleo"},
                 {Dialog::Material, "lecoremoduluspropslabel.caption", "Módulo del núcleo"},
                 {Dialog::Material, "lecorethicknesspropslabel.caption", "Espesor "},
                 {Dialog::Material, "lematerialnamelabel.caption", "Nombre"},
                 {Dialog::Material, "leleaf1poissonsratiolabel.caption", "Coeficiente de Poisson"},
                 {Dialog::Material, "bbcancel.caption", "Cancelar"},
                 {Dialog::Material, "bbhelp.caption", "&Ayuda"},
                 {Dialog::Search, "lbsearchstring.caption", "Introduzca el texto"},
                 {Dialog::Partition, "label5.caption", "Volumen del recinto"},
                 {Dialog::Partition, "bitbtn2.caption", "Cancelar"},
                 {Dialog::Slit, "slitabsorptiondescription.caption", "Absorción en la cámara"},
                 {Dialog::Aperture, "apertureabsorptiondescription.caption", "Absorción en la cámara"},
                 {Dialog::Joist, "title", "Propiedades de las viguetas"},
                 {Dialog::Absorber, "gbproperties.caption", "Propiedades"},
                 // Kept in English by Spanish.
                 {Dialog::Absorber, "title", "Absorber Properties"},
                 {Dialog::Absorber, "rgfibretype.items0", "Fibreglass"},
                 {Dialog::Material, "leleaf2poissonsratiolabel.caption", "Poissons Ratio"},
                 {Dialog::Joist, "okbtn.caption", "OK"},
                 {Dialog::Joist, "cancelbtn.caption", "Cancel"},
                 {Dialog::Partition, "okbtn.caption", "OK"},
                 {Dialog::LeakPicture, "title", "Picture of Leak"},
                 {Dialog::Grid, "title", "Material Properties"},
                 {Dialog::Texture, "bbcancel.caption", "Cancel"},
                 {Dialog::Search, "title", "Search String"},
             });
}

TEST_F(LanguageDialogTexts, Swedish)
{
    // Swedish translates the absorber dialog's partition texts but leaves its title and estimator
    // caption, and the material's core tab, in English.
    Check(4, {
                 {Dialog::Material, "title", "Materialegenskaper"},
                 {Dialog::Material, "bbcancel.caption", "Avbryt"},
                 {Dialog::Material, "bbhelp.caption", "&Hjälp"},
                 {Dialog::Material, "lecorethicknesspropslabel.caption", "Tjocklek "},
                 {Dialog::Partition, "label5.caption", "Rumsvolym"},
                 {Dialog::Partition, "groupbox2.caption", "Rumsegenskaper"},
                 {Dialog::Slit, "slitabsorptiondescription.caption", "Absorbent i luftspalten"},
                 {Dialog::Aperture, "apertureabsorptiondescription.caption", "Absorbent i luftspalten"},
                 {Dialog::Absorber, "title", "Absorber Properties"},
                 {Dialog::Absorber, "gbrfcalc.caption", "Flow Resistivity Estimator"},
                 // What Swedish leaves out reads English.
                 {Dialog::Joist, "cancelbtn.caption", "Cancel"},
                 {Dialog::Partition, "okbtn.caption", "OK"},
                 {Dialog::Material, "pcmaterial.tabs1", "Core"},
                 {Dialog::Material, "lecoreetalabel.caption", "Loss Factor"},
                 {Dialog::Grid, "title", "Material Properties"},
                 {Dialog::Search, "title", "Search String"},
                 {Dialog::Search, "lbsearchstring.caption", "Enter text"},
             });
}

TEST_F(LanguageDialogTexts, Polish)
{
    // Polish: its own texts, then the ones it keeps from English. Every expected text is compared
    // exactly as written.
    Check(5, {
                 {Dialog::Joist, "title", "Właściwości legarów"},
                 {Dialog::Material, "title", "Właściwości materiału"},
                 {Dialog::Material, "lecoredensitypropslabel.caption", "Gęstość rdzenia"},
                 {Dialog::Material, "lecoremoduluspropslabel.caption", "Moduł rdzenia (MPa)"},
                 {Dialog::Material, "lecorethicknesspropslabel.caption", "Grubość"},
                 {Dialog::Material, "lbalgorithm.hint", "Model obliczeniowy "},
                 {Dialog::Material, "bbhelp.caption", "&Pomoc"},
                 {Dialog::Material, "bbcancel.caption", "Anuluj"},
                 {Dialog::Partition, "label5.caption", "Kubatura pomieszczenia"},
                 {Dialog::Partition, "bitbtn2.caption", "Anuluj"},
                 // Kept in English by Polish.
                 {Dialog::Absorber, "gbrfcalc.caption", "Flow Resistivity Estimator"},
                 {Dialog::Absorber, "rgfibretype.items1", "Mineral Wool"},
                 {Dialog::Material, "pcmaterial.tabs3", "Profile"},
                 {Dialog::Material, "lematerialnamelabel.caption", "Name"},
                 {Dialog::Search, "title", "Search StringZ"},
                 {Dialog::Search, "lbsearchstring.caption", "Enter text"},
             });
    // The estimator's resistivity field names the unit Polish gives it.
    const std::unique_ptr<QWidget> absorber = Make(Dialog::Absorber);
    // The estimator's resistivity label is checked through the line edit it belongs to, and not
    // through the keyed map.
    const QLabel* label = EditLabel(absorber->findChild<QLineEdit*>("LeFlowResistivityCalculator"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString::fromUtf8("Opór przepływu Pa.s/m2"));
}

TEST_F(LanguageDialogTexts, Chinese)
{
    // Chinese, including damping labels without a loss-factor symbol, then the texts it leaves in
    // English.
    Check(6, {
                 {Dialog::Material, "title", "材料特性"},
                 {Dialog::Material, "bbok.caption", "確定"},
                 {Dialog::Material, "bbhelp.caption", "幫助"},
                 {Dialog::Material, "bbcancel.caption", "取消"},
                 {Dialog::Material, "lecorethicknesspropslabel.caption", "厚度 "},
                 {Dialog::Material, "btleaf1texture.caption", "纹理..."},
                 // Damping labels carry no loss-factor symbol in Chinese.
                 {Dialog::Material, "leleaf1dampinglabel.caption", "阻尼"},
                 {Dialog::Joist, "joistdampinglabel.caption", "阻尼"},
                 {Dialog::Joist, "cancelbtn.caption", "取消"},
                 {Dialog::Partition, "title", "性質"},
                 {Dialog::Partition, "label5.caption", "房間體積"},
                 {Dialog::Partition, "okbtn.caption", "確定"},
                 {Dialog::Partition, "bitbtn2.caption", "取消"},
                 {Dialog::Slit, "slitabsorptiondescription.caption", "空腔吸聲"},
                 {Dialog::Aperture, "apertureabsorptiondescription.caption", "空腔吸聲"},
                 {Dialog::Absorber, "bbcalculate.caption", "運算"},
                 // What Chinese leaves out reads English.
                 {Dialog::Absorber, "title", "Absorber Properties"},
                 {Dialog::Absorber, "gbrfcalc.caption", "Flow Resistivity Estimator"},
                 {Dialog::Absorber, "rgfibretype.items0", "Fibreglass"},
                 {Dialog::Material, "pcmaterial.tabs1", "Core"},
                 {Dialog::Material, "lecoreetalabel.caption", "Loss Factor"},
                 {Dialog::Material, "btcoretexture.caption", "Texture..."},
                 {Dialog::Grid, "title", "Material Properties"},
                 {Dialog::Texture, "bbcancel.caption", "Cancel"},
                 {Dialog::Search, "lbsearchstring.caption", "Enter text"},
             });
}

// No caption English gives a dialog is empty in Chinese.
TEST_F(LanguageDialogTexts, ChineseLeavesNoDialogCaptionEmpty)
{
    // The grid, texture and search dialogs are left out of this check.
    const Dialog dialogs[] = {Dialog::Aperture,  Dialog::Slit,        Dialog::Joist,   Dialog::Absorber,
                              Dialog::Partition, Dialog::LeakPicture, Dialog::Material};
    for (Dialog d : dialogs) {
        SCOPED_TRACE(int(d));
        Switch(0);
        // The English dialog is a temporary that is destroyed at the end of the statement; only
        // its map of texts is kept.
        const std::map<QString, QString> english = WindowTexts(Make(d).get());
        Switch(6);
        std::unique_ptr<QWidget> dialog = Make(d);
        EXPECT_FALSE(dialog->windowTitle().trimmed().isEmpty());
        const std::map<QString, QString> chinese = WindowTexts(dialog.get());
        for (const auto& [key, text] : english) {
            if (!text.trimmed().isEmpty()) {
                // Every control with non-blank English text must have non-blank text in Chinese as
                // well.
                EXPECT_FALSE(Text(chinese, key).trimmed().isEmpty()) << key.toStdString();
            }
        }
    }
}

TEST_F(LanguageDialogTexts, PartitionNotesFollowTheLanguage)
{
    struct Notes {
        std::uint8_t language;
        const char* sewellEnabled;
        const char* sewellDisabled;
        const char* edgeDampingDisabled;
    };
    // The order matters: Spanish follows German, so its English notes show that the German enabled
    // note is not carried over.
    const Notes cases[] = {
        {0, "Sewell's correction enabled", "Sewell's correction disabled", "Edge damping disabled"},
        {2, "Sewell-Korrektur aktiviert", "Sewell's correction disabled", "Edge damping disabled"},
        // Spanish has no wording for them: English, not what German left.
        {3, "Sewell's correction enabled", "Sewell's correction disabled", "Edge damping disabled"},
        {4, "Sewell's korrektion används", "Sewell's korrektion används inte", "Kantdämpning används inte"},
        {6, " 啟用Sewell修正", "停用Sewell修正", "停用邊緣阻尼"},
    };
    for (const Notes& n : cases) {
        SCOPED_TRACE(int(n.language));
        // The partition notes are built after each switch from the current texts and options.
        SwitchLanguage(state, n.language);
        const TPanelDimensionsTexts texts = PanelDimensionsTexts(window->Texts(), state.Options);
        EXPECT_EQ(texts.SewellEnabledText, n.sewellEnabled);
        EXPECT_EQ(texts.SewellDisabledText, n.sewellDisabled);
        EXPECT_EQ(texts.EdgeDampingDisabledText, n.edgeDampingDisabled);
    }
}

// A language switch while a dialog is open gives it the new language's texts, and back.
TEST_F(LanguageDialogTexts, OpenDialogFollowsTheSwitch)
{
    // Unlike the other tests, this dialog is made and shown before any switch, so its texts can
    // only change through the switches that follow.
    TFmPanelDimensions partition{TPartition{}, TSimpleRoom{}, TDisplayUnits{}, window->Texts(),
                                 state.Options};
    partition.show();
    SwitchLanguage(state, 4);
    // Each switch rewrites the open dialog's labels, and the last one, back to English, restores
    // them.
    EXPECT_EQ(WindowTexts(&partition)["label5.caption"], "Rumsvolym");
    SwitchLanguage(state, 1);
    EXPECT_EQ(WindowTexts(&partition)["label5.caption"], "Volume du local");
    EXPECT_EQ(WindowTexts(&partition)["groupbox2.caption"], QString::fromUtf8("Propriétés du local"));
    SwitchLanguage(state, 6);
    EXPECT_EQ(WindowTexts(&partition)["label5.caption"], QString::fromUtf8("房間體積"));
    EXPECT_EQ(partition.windowTitle(), QString::fromUtf8("性質"));
    SwitchLanguage(state, 0);
    EXPECT_EQ(WindowTexts(&partition)["label5.caption"], "Room volume");
    EXPECT_EQ(WindowTexts(&partition)["bitbtn2.caption"], "Cancel");
}

// The outdoor-to-indoor calculator in French: the texts its Part quotes, the print-preview
// hint left in English, and the main window's menu item named after the calculator.
TEST_F(LanguageDialogTexts, FrenchOutdoorToIndoorCalculator)
{
    SwitchLanguage(state, 1);
    // The calculator belongs to the main window and already exists, so this checks the texts the
    // switch gave to an open form.
    TFmIndoorOutDoorCalc& w = *window->FmIndoorOutDoorCalc;
    // The shown side of each pair is read when the array is built, right after the switch.
    const std::pair<QString, QString> cases[] = {
        {w.TsElements->tabText(0), QString::fromUtf8("Élément 1")},
        {w.TsElements->tabText(4), QString::fromUtf8("Élément 5")},
        {w.ChartLp->SeriesTitle(LevelSeries::Incident), QString::fromUtf8("Lp extérieur")},
        {w.ChartLp->SeriesTitle(LevelSeries::Total), QString::fromUtf8("Lp intérieur")},
        {w.ChartLp->SeriesTitle(LevelSeries::FirstElement + 2), QString::fromUtf8("Lp Élement3")},
        {w.ChartLp->LevelAxisTitle(), "Niveau sonore (dB)"},
        {QString::fromStdString(w.CalcTexts[9]),
         QString::fromUtf8("Les calculs seront perdus si vous modifiez la bande passante. Êtes-vous sûr de "
                           "vouloir effectuer cette opération ?")},
        {w.SBPrintPreview->toolTip(), "Print Preview"},
        {window->OutdoorToIndoorCalculator1->text(), w.windowTitle()},
    };
    for (const auto& [shown, expected] : cases)
        EXPECT_EQ(shown, expected);
    // Switching back to English restores the element tabs and series titles.
    SwitchLanguage(state, 0);
    EXPECT_EQ(w.TsElements->tabText(0), "Element 1");
    EXPECT_EQ(w.ChartLp->SeriesTitle(LevelSeries::Incident), "Lp Incident");
}

// The outdoor-to-indoor calculator in Spanish: the quoted texts of its window, grids and
// dialogs, the menus that show the Spanish word of an entry the table sets back to English,
// and the texts and font size Spanish leaves.
TEST_F(LanguageDialogTexts, SpanishOutdoorToIndoorCalculator)
{
    SwitchLanguage(state, 3);
    TFmIndoorOutDoorCalc& w = *window->FmIndoorOutDoorCalc;
    const std::pair<QString, QString> cases[] = {
        {w.TsElements->tabText(0), "Elemento 1"},
        {w.TsElements->tabText(4), "Elemento 5"},
        {w.ChartLp->SeriesTitle(LevelSeries::Incident), "Lp Incidente"},
        {w.ChartLp->SeriesTitle(LevelSeries::Total), "Lp Total"},
        {w.ChartLp->SeriesTitle(LevelSeries::FirstElement + 2), "Lp Elemento3"},
        {w.ChartLp->LevelAxisTitle(), "Nivel sonoro (dB)"},
        {w.ChartLp->FrequencyAxisTitle(), "frecuencia (Hz)"},
        {QString::fromStdString(w.CalcTexts[0]), "Nivel de presión sonora exterior"},
        {QString::fromStdString(w.CalcTexts[4]), "Dif. nivel formas fachada"},
        {QString::fromStdString(w.CalcTexts[8]), "Nombre del fichero"},
        {QString::fromStdString(w.CalcTexts[9]),
         "Los calculos se perderán si se cambia el ancho de banda. ¿Está Vd seguro?"},
        {w.findChild<QLabel*>("StatusBar1")->text().section(' ', 0, 2), "Nombre del fichero:"},
        {w.MiExit->text(), "Salir"},
        {w.MiPaste->text(), "Pegar"},
        {w.SbPaste->toolTip(), "Pegar"},
        {w.MiOpen->text(), "Abrir"},
        {w.FmSourceSpectrumcalculator->BbClose->text(), "Ok"},
        {w.FmSourceSpectrumcalculator->BBcalc->text(), "Calc"},
        {w.FmRT->MmTypicalRTs->toPlainText().section('\n', 0, 0), "Reverberation Times"},
        {window->OutdoorToIndoorCalculator1->text(), w.windowTitle()},
    };
    for (const auto& [shown, expected] : cases)
        EXPECT_EQ(shown, expected);
    // The global table's txtExit reads English although the menu item shows "Salir", so the menus
    // keep Spanish words that the table has set back.
    EXPECT_EQ(QString::fromStdString(InterfaceTexts.txtExit), "Exit");
    EXPECT_EQ(w.FmFacadeFactors->LbFacadeShapeLevelDiff->font().pointSize(), 10);

    // English has no font size of its own for the facade result: Spanish's stays.
    SwitchLanguage(state, 0);
    EXPECT_EQ(w.TsElements->tabText(0), "Element 1");
    EXPECT_EQ(w.MiExit->text(), "Exit");
    EXPECT_EQ(QString::fromStdString(w.CalcTexts[0]), "Exterior Sound Pressure Level");
    // The facade result keeps Spanish's point size of 10 after English, since English sets no size
    // of its own.
    EXPECT_EQ(w.FmFacadeFactors->LbFacadeShapeLevelDiff->font().pointSize(), 10);
}

// The PDF dialog is made when asked for, after the switch: it speaks the language in use.
TEST_F(LanguageDialogTexts, PdfDialogTakesTheLanguageInUse)
{
    struct PdfTexts {
        std::uint8_t language;
        const char* title;
        const char* fileName;
        const char* cancel;
        const char* saveAndPdf;
    };
    // Spanish and Swedish leave "Save and PDF" in English, and Swedish also leaves the title; the
    // German file-name caption ends with a blank.
    const PdfTexts cases[] = {
        {0, "PDF Dialog", "File Name", "Cancel", "Save and PDF"},
        {1, "Exporter en PDF", "Nom du fichier", "Annuler", "Enregistrer et exporter en pdf"},
        {2, "PDF-Datei", "Dateiname ", "Abbrechen", "Speichern und PDF"},
        {3, "Archivo PDF", "Nombre del fichero", "Cancelar", "Save and PDF"},
        {4, "PDF Dialog", "Filnamn", "Avbryt", "Save and PDF"},
    };
    for (const PdfTexts& c : cases) {
        SCOPED_TRACE(int(c.language));
        SwitchLanguage(state, c.language);
        std::map<QString, QString> texts;
        QString title;
        // The hook takes the dialog in place of a user, records its title and texts, and answers
        // Rejected, so the test never waits on the dialog.
        window->RunPdfDialog = [&](TPDFDialog& dialog) {
            title = dialog.windowTitle();
            texts = WindowTexts(&dialog);
            return static_cast<int>(QDialog::Rejected);
        };
        // The click makes the PDF dialog after the switch, so it reads the language in use.
        window->SBMakePDF->click();
        EXPECT_EQ(title, QString::fromUtf8(c.title));
        EXPECT_EQ(texts["label1.caption"], QString::fromUtf8(c.fileName));
        EXPECT_EQ(texts["cancelbtn.caption"], QString::fromUtf8(c.cancel));
        EXPECT_EQ(texts["saveandpdf2.caption"], QString::fromUtf8(c.saveAndPdf));
    }
}
