// The user's number format: read once from the locale at start-up, shown and read by every
// window with one rule, and never written into a file, which keeps the point.

#include "element_dialog_fixture.h"

#include "app/controls.h"
#include "app/dialog_fields.h"
#include "app/floor_pages.h"
#include "app/glazing_page.h"
#include "app/joist_dialog.h"
#include "app/locale_number_format.h"
#include "app/panel_page.h"
#include "app/partition_dialog.h"
#include "app/rain_page.h"
#include "app/results_tables.h"

#include "engine/interface_texts.h"
#include "engine/project_file.h"
#include "engine/user_numbers.h"
#include "tools/outdoor_indoor_windows/grid_numbers.h"
#include "tools/outdoor_indoor_windows/indoor_outdoor_calc_form.h"
#include "tools/windows/composite_tl_form.h"

#include "tests/fixtures/temporary_folder.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// The expected mark comes from the locale's own number rules, not from the encoding or modifier
// after the name: de_CH keeps the point although it is German. An empty name, C, POSIX, C.UTF-8
// and an unknown name such as xx_YY all give the point.
TEST(LocaleNumberFormat, TheSeparatorIsTheLocalesDecimalMark)
{
    const std::pair<const char*, char> cases[] = {
        {"de_DE.UTF-8", ','}, {"sv_SE", ','},       {"fr_FR@euro", ','}, {"es_CL.UTF-8", ','},
        {"de_CH.UTF-8", '.'}, {"en_US.UTF-8", '.'}, {"en_AU", '.'},      {"", '.'},
        {"C", '.'},           {"POSIX", '.'},       {"C.UTF-8", '.'},    {"xx_YY", '.'},
    };
    for (const auto& [locale, separator] : cases)
        EXPECT_EQ(DecimalSeparatorOfLocale(locale), separator) << locale;
}

// Which variables name the user's country and number format, as the C library reads them.
TEST(LocaleNumberFormat, TheEnvironmentNamesTheCountryAndTheNumberFormatApart)
{
    // The first four fields are the values given to LC_ALL, LC_NUMERIC, LC_CTYPE and LANG, in that
    // order. The last two are the region and number locale expected from them.
    struct Case {
        const char* All;
        const char* Numeric;
        const char* Type;
        const char* Lang;
        const char* Region;
        const char* Numbers;
    };
    // Traced rows: LC_NUMERIC alone sets the numbers, so sv_SE numbers go with an en_US region
    // taken from LANG. LC_CTYPE de_DE outranks LANG for both. LC_ALL fr_FR outranks every other
    // variable. All four empty give an empty region and empty numbers.
    const Case cases[] = {
        {"", "sv_SE", "", "en_US", "en_US", "sv_SE"},
        {"", "", "de_DE", "en_US", "de_DE", "de_DE"},
        {"fr_FR", "sv_SE", "de_DE", "en_US", "fr_FR", "fr_FR"},
        {"", "", "", "", "", ""},
    };
    const char* variables[] = {"LC_ALL", "LC_NUMERIC", "LC_CTYPE", "LANG"};
    // Each variable's value before the test, or nullopt where it was unset, so the environment can
    // be put back for the other tests that run in this process.
    std::vector<std::optional<std::string>> saved;
    for (const char* variable : variables)
        saved.push_back(std::getenv(variable) ? std::optional<std::string>(std::getenv(variable)) : std::nullopt);
    for (const Case& c : cases) {
        const char* values[] = {c.All, c.Numeric, c.Type, c.Lang};
        // An empty value sets the variable to the empty string rather than removing it; the rows
        // expect an empty variable to count as absent.
        for (std::size_t i = 0; i < std::size(variables); ++i)
            ::setenv(variables[i], values[i], 1);
        const TUserLocale locale = UserLocaleOfEnvironment();
        EXPECT_EQ(locale.Region, c.Region) << c.Numeric << " " << c.Lang;
        EXPECT_EQ(locale.Numbers, c.Numbers) << c.Numeric << " " << c.Lang;
    }
    // Variables that were unset before the test are removed again rather than left set to an empty
    // string.
    for (std::size_t i = 0; i < std::size(variables); ++i)
        saved[i] ? ::setenv(variables[i], saved[i]->c_str(), 1) : ::unsetenv(variables[i]);
}

// "1.500" under a decimal comma: why it is refused and what to type instead.
constexpr const char* GroupedRefusal =
    "'1.500' is not a valid floating point value: with the decimal comma in use, the point would stand between "
    "thousands. Type 1,5 or 1500.";

// The program started under a German locale, whose decimal mark is the comma.
class CommaLocale : public ElementDialogWindow {
  protected:
    // Every test of this fixture, and of FilesUnderEitherFormat built on it, starts with a window
    // opened under the comma locale.
    void SetUp() override { OpenWindow("de_DE.UTF-8"); }

    // Types into a field of the main window and presses Enter, as the user does.
    void Enter(const QString& field, const QString& text)
    {
        // Looks the field up by its object name. A failed ASSERT here returns only from Enter, so
        // the calling test goes on and fails on its own checks.
        QLineEdit* edit = FindControl<QLineEdit>(window.get(), field);
        ASSERT_NE(edit, nullptr) << field.toStdString();
        // Enter rather than focus loss makes the field read its text.
        Type(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // Every fixture instance gets its own temporary folder; Path turns a file name into a full
    // path inside it.
    const TemporaryFolder folder{"orvel_regional_"};
    QString Path(const std::string& name) const { return QString::fromStdString((folder / name).string()); }
};

TEST_F(CommaLocale, TheMainWindowShowsAndReadsTheComma)
{
    // The separator comes from the locale given to OpenWindow, not from anything the test typed.
    EXPECT_EQ(state.Units.DecimalSeparator, ',') << "read from the locale at start-up";
    // A leak height is shown with three decimals and the comma from the first moment.
    EXPECT_EQ(window->LeakPage->LeLeakHeight->text(), "0,100");

    // The typed text, the layer thickness expected afterwards, and the single message expected.
    struct Case {
        const char* typed;
        double thickness;    // m, as stored afterwards
        const char* message; // empty: taken
    };
    // Traced: "12,5" mm is 0.0125 m. "13.5" is taken because a point before one digit cannot group
    // thousands. "1.500" is refused with the hint and the thickness stays 0.0135. "1,5.5" mixes
    // both marks and gets the plain refusal. "1 1,5/2" is a whole number plus a fraction: 1 +
    // 1,5/2 = 1.75 mm = 0.00175 m.
    const Case cases[] = {
        {"12,5", 0.0125, ""},
        {"13.5", 0.0135, ""}, // the point cannot separate thousands here
        {"1.500", 0.0135, GroupedRefusal},
        {"1,5.5", 0.0135, "'1,5.5' is not a valid floating point value"},
        {"1 1,5/2", 0.00175, ""},
    };
    // The cases run in order, and a refused case expects the value left by the case before it,
    // 0.0135.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        messages.Shown.clear();
        Enter("EdThickness11", c.typed);
        EXPECT_DOUBLE_EQ(window->Construction.Panels[0].Layers[0].SideA.Thickness, c.thickness);
        // An empty message means the text was taken and no message at all may appear.
        if (*c.message)
            EXPECT_EQ(messages.Shown, QStringList{c.message});
        else
            EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
    }
}

// The length fields that take a whole number and a fraction refuse a number that may hold a
// mark between thousands in the words of the stud spacing, keep what they stand for, and take
// the comma. Each field is in its display unit (mm, mm/h); the value is read in SI units.
TEST_F(CommaLocale, EveryLengthFieldThatTakesFractionsRefusesAsTheStudSpacingDoes)
{
    // The stud spacing's refusal is the reference wording that every field below must repeat
    // exactly.
    Show(PartitionType::Wall, ConstructionPage::Frame1);
    messages.Shown.clear();
    Enter("EdStudToStud1", "1.500");
    // ASSERT, because each later case compares against this same text and would only repeat the
    // failure.
    ASSERT_EQ(messages.Shown.join("\n").toStdString(), GroupedRefusal) << "the stud spacing's words";

    TForm1& w = *window;
    TConstruction& c = w.Construction;
    TLeakageParameters& leak = c.LeakageParameters;
    const auto showWall = [&] { Show(PartitionType::Wall, ConstructionPage::Panel1); };
    // The leak fields are reachable only with leaks on. The button is clicked only while the
    // partition has none, and then the leak page is chosen: page 0 holds the aperture fields and
    // page 1 the slit fields.
    const auto showLeak = [&](int page) {
        showWall();
        if (!c.PartitionHasLeaks)
            w.LeakPage->SBSetLeakage[1]->click();
        w.LeakPage->Leakpagecontrol->setCurrentIndex(page);
    };
    // Choosing the pane material item and then emitting activated, because setCurrentIndex alone
    // does not emit activated in Qt. Item 0 shows the pane thickness and item 1 the interlayer, as
    // the cases use them.
    const auto showGlazing = [&](int item) {
        Show(PartitionType::Glazing, ConstructionPage::Glazing);
        QComboBox* list = w.GlazingPage->Panes[0].CbMaterialList;
        list->setCurrentIndex(item);
        emit list->activated(item);
    };
    // The joist depths typed, not following the air gap.
    const auto showJoists = [&](int type) {
        // Each box is clicked only while linked, which leaves both depths unlinked; the test then
        // requires the depth fields enabled.
        Show(type, ConstructionPage::Frame1);
        if (c.Joists[0].LinkToAirgap)
            w.CheckBoxLinktoAirGap->click();
        if (c.Joists[1].LinkToAirgap)
            w.CbLinkToAirgap2->click();
    };
    // factor converts the SI value into the unit typed. For example, "1,5" in a millimetre field
    // is stored as 1.5 / 1000 = 0.0015 m; the rain rate's factor of 1 means it is stored as 1.5.
    struct Case {
        const char* name;
        std::function<void()> show;
        QLineEdit* field;
        std::function<double()> value; // SI units
        double factor;                 // display units per SI unit
    };
    // Floor and ceiling share EdFloorJoistDepth. The depths are read from w.Gathered, where the
    // window holds what it read from its fields.
    const Case cases[] = {
        {"layer thickness", showWall, w.PanelPages[0]->Layers[0].EdThickness,
         [&] { return c.Panels[0].Layers[0].SideA.Thickness; }, 1000},
        {"pane", [&] { showGlazing(0); }, w.GlazingPage->Panes[0].EdThickness,
         [&] { return c.Panels[4].Layers[0].SideA.Thickness; }, 1000},
        {"interlayer", [&] { showGlazing(1); }, w.GlazingPage->Panes[0].EdInterLayer,
         [&] { return c.Panels[4].Layers[0].Core.T; }, 1000},
        {"aperture radius", [&] { showLeak(0); }, w.LeakPage->apertureradiusedit, [&] { return leak.radius; },
         1000},
        {"aperture depth", [&] { showLeak(0); }, w.LeakPage->aperturedepthedit,
         [&] { return leak.aperturedepth; }, 1000},
        {"slit height", [&] { showLeak(1); }, w.LeakPage->LeLeakHeight, [&] { return leak.height; }, 1000},
        {"slit depth", [&] { showLeak(1); }, w.LeakPage->LeLeakDepth, [&] { return leak.slitdepth; }, 1000},
        {"slit length", [&] { showLeak(1); }, w.LeakPage->LeLeakLength, [&] { return leak.length; }, 1000},
        {"joist depth of a floor", [&] { showJoists(PartitionType::Floor); }, w.EdFloorJoistDepth,
         [&] { return w.Gathered.FloorJoistDepth; }, 1000},
        {"joist depth of a ceiling", [&] { showJoists(PartitionType::Ceiling); }, w.EdFloorJoistDepth,
         [&] { return w.Gathered.FloorJoistDepth; }, 1000},
        {"second joist depth", [&] { showJoists(PartitionType::Floor); }, w.EdFloorJoistDepth2,
         [&] { return w.Gathered.FloorJoistDepth2; }, 1000},
        {"rain rate", [&] { Show(PartitionType::Roof, ConstructionPage::Panel1); }, w.RainPage->RainRateEdit,
         [&] { return c.CurrentRainFall.RainfallRate; }, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.show();
        // A hidden or disabled field would take no typing, and the case would then pass without
        // testing anything.
        ASSERT_FALSE(k.field->isHidden());
        ASSERT_TRUE(k.field->isEnabled());
        // The stored value and the shown text are taken before the refusal, so both can be
        // compared afterwards.
        const double kept = k.value();
        const QString shown = k.field->text();
        messages.Shown.clear();
        Enter(k.field->objectName(), "1.500");
        EXPECT_EQ(messages.Shown.join("\n").toStdString(), GroupedRefusal);
        // Exact equality: a refusal must leave the stored double untouched, not re-read it from
        // the field.
        EXPECT_EQ(k.value(), kept);
        // Comparing the parsed numbers rather than the text lets a reformatted display of the same
        // value pass, such as "0,1" for "0,100".
        const auto read = [](const QString& text) { return ParseRealWithSeparator(text.toStdString(), ','); };
        EXPECT_EQ(read(k.field->text()), read(shown))
            << "the field shows what it stands for again, not " << k.field->text().toStdString();

        messages.Shown.clear();
        Enter(k.field->objectName(), "1,5");
        EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
        // With factor 1000, "1,5" must be stored as 0.0015; the tolerance only absorbs rounding in
        // the division.
        EXPECT_NEAR(k.value(), 1.5 / k.factor, 1e-12);
    }
}

// The joist dialog's width and depth, which take a whole number and a fraction too, refuse in
// the same words with the field's name before them, and store nothing.
TEST_F(CommaLocale, TheJoistDialogsLengthsRefuseAsTheMainWindowsDo)
{
    // Pointers to members pick the dialog's field, the interface text naming that field, and the
    // joist member it fills. They are followed by the text to accept and its value in metres.
    struct Case {
        QLineEdit* TFmJoistDialog::*field;
        const std::string TInterfaceTexts::*name;
        double TJoist::*value;
        const char* accepted;
        double metres;
    };
    // Traced: "45,5" mm becomes 0.0455 m and "1,5" mm becomes 0.0015 m.
    const Case cases[] = {
        // The width keeps within 19 to 300 mm.
        {&TFmJoistDialog::JoistWidthEdit, &TInterfaceTexts::txtJoistWidth, &TJoist::Width, "45,5", 0.0455},
        {&TFmJoistDialog::JoistDepthEdit, &TInterfaceTexts::txtJoistDepth, &TJoist::Depth, "1,5", 0.0015},
    };
    for (const Case& c : cases) {
        // The field name comes from the window's interface texts, so the expected message follows
        // the interface language.
        const std::string name = window->Texts().*c.name;
        SCOPED_TRACE(name);
        // A new dialog for each case, opened on TimberJoist(), so that after a refusal the joist
        // can be compared with TimberJoist()'s own value.
        TFmJoistDialog dialog(TimberJoist(), TJoistDialogContext{.Units = state.Units}, window->Texts(),
                              state.Options);
        QLineEdit* field = dialog.*c.field;
        messages.Shown.clear();
        Type(field, "1.500");
        dialog.OKBtn->click();
        // The refusal keeps the dialog from being accepted.
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(messages.Shown.join("\n").toStdString(),
                  FieldName(QString::fromStdString(name)).toStdString() + ": " + GroupedRefusal);
        // The member typed into keeps the value the dialog was opened with.
        EXPECT_EQ(dialog.Joist.*c.value, TimberJoist().*c.value);

        messages.Shown.clear();
        Type(field, c.accepted);
        dialog.OKBtn->click();
        // The same dialog accepts once the field holds a number without a possible group mark.
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
        EXPECT_NEAR(dialog.Joist.*c.value, c.metres, 1e-12);
    }
}

TEST_F(CommaLocale, ADialogShowsAndReadsTheComma)
{
    // The lambda acts on the panel dimensions dialog that the SbSetPartition click below opens.
    Play<TFmPanelDimensions>([](TFmPanelDimensions& d) {
        // The dialog shows the stored height and room reverberation time with the comma.
        EXPECT_EQ(d.TxtHeight->text(), "2,7");
        EXPECT_EQ(d.RoomRTEdit->text(), "0,5");
        Type(d.TxtHeight, "2,4");
        // "3.5" is taken, as in the main window, because the point before one digit cannot group
        // thousands.
        Type(d.TxtLength, "3.5");
        d.OKBtn->click();
    });
    window->SbSetPartition->click();
    EXPECT_DOUBLE_EQ(window->Construction.Partition.Height, 2.4);
    EXPECT_DOUBLE_EQ(window->Construction.Partition.Length, 3.5);

    // A number that may hold a group separator is refused by name and the dialog stays open.
    messages.Shown.clear();
    Play<TFmPanelDimensions>([this](TFmPanelDimensions& d) {
        Type(d.TxtLength, "4.500");
        d.OKBtn->click();
        // The refusal keeps the dialog open.
        EXPECT_NE(d.result(), QDialog::Accepted);
        ASSERT_EQ(messages.Shown.size(), 1);
        EXPECT_TRUE(messages.Shown[0].contains("'4.500' is not a valid floating point value"))
            << messages.Shown[0].toStdString();
        // After BitBtn2's click the stored length is still the earlier 3.5.
        d.BitBtn2->click();
    });
    window->SbSetPartition->click();
    EXPECT_DOUBLE_EQ(window->Construction.Partition.Length, 3.5);
}

TEST_F(CommaLocale, TheCalculatorsShowAndReadTheComma)
{
    TCompositeTLForm& composite = window->CompositeCalculator();
    // CellTextEdited is handed the text as if it had been typed into the area cell of the first
    // row.
    composite.CellTextEdited(CompositeGrid::ThirdOctaves, 0, CompositeColumn::Area, "2,5");
    EXPECT_EQ(composite.Composite.Data.Areas[0], 2.5);
    composite.CTLCalculate();
    // After calculating, the grid writes the area back with the comma.
    EXPECT_EQ(composite.CTLthirdOctaveSG->item(0, CompositeColumn::Area)->text(), "2,5");
    composite.CellTextEdited(CompositeGrid::ThirdOctaves, 0, CompositeColumn::Area, "3.5");
    EXPECT_EQ(composite.Composite.Data.Areas[0], 3.5);
    // Refused: the area keeps 3.5, and the refusal appears in LbCellWarning, whose text is checked
    // below.
    composite.CellTextEdited(CompositeGrid::ThirdOctaves, 0, CompositeColumn::Area, "1.500");
    EXPECT_EQ(composite.Composite.Data.Areas[0], 3.5);
    EXPECT_EQ(composite.LbCellWarning->text(),
              "'1.500' is not a valid floating point value: with the decimal comma in use, the point would "
              "stand between thousands. Type 1,5 or 1500.");

    TFmIndoorOutDoorCalc& outdoor = *window->FmIndoorOutDoorCalc;
    // In an expression the comma is the decimal mark and "1.5" still reads as one and a half: 2,5
    // × 1,5 = 3,75, shown back with the comma.
    outdoor.LeArea->setText("2,5*1.5");
    outdoor.CalcClick();
    EXPECT_DOUBLE_EQ(outdoor.OutdoorIndoorData.Facade[0].Area, 3.75);
    EXPECT_EQ(outdoor.LeArea->text(), "3,75");
    // Every comma of an expression is a decimal mark.
    outdoor.LeArea->setText("1,5+1,25");
    outdoor.CalcClick();
    EXPECT_DOUBLE_EQ(outdoor.OutdoorIndoorData.Facade[0].Area, 2.75);
    // Sets the area back to 3,75, so the value the refusal must keep is known.
    outdoor.LeArea->setText("2,5*1.5");
    outdoor.CalcClick();
    messages.Shown.clear();
    outdoor.LeArea->setText("1.500");
    outdoor.CalcClick();
    EXPECT_DOUBLE_EQ(outdoor.OutdoorIndoorData.Facade[0].Area, 3.75);
    // Exactly one message; its wording is not checked here.
    EXPECT_EQ(messages.Shown.size(), 1);
}

// A message that names a number writes it as the windows show it.
TEST_F(CommaLocale, MessagesNameNumbersWithTheComma)
{
    TFmIndoorOutDoorCalc& outdoor = *window->FmIndoorOutDoorCalc;
    QTableWidget* table = window->SgThirdOctTable;
    // The cell set in TimeRow with the index 3 is the 250 Hz reverberation time named in the
    // expected message.
    constexpr int TimeRow = 1;
    // Selects row 2 of the first reference column, puts the text on the clipboard, then runs the
    // window's paste handler.
    const auto paste = [table, this](const QString& text) {
        table->setFocus();
        table->setCurrentCell(2, ResultsTable::ReferenceColumn1);
        QApplication::clipboard()->setText(text);
        window->SbPasteToGridClick();
    };
    // F2 opens the cell's editor, and Ctrl+A makes the typed text replace what the cell held. Only
    // the editor that is visible gets the keys.
    const auto type = [table](const QString& text) {
        table->setFocus();
        table->setCurrentCell(2, ResultsTable::ReferenceColumn1);
        QTest::keyClick(table, Qt::Key_F2);
        for (QLineEdit* editor : table->viewport()->findChildren<QLineEdit*>())
            if (editor->isVisible()) {
                QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(editor, text);
                QTest::keyClick(editor, Qt::Key_Return);
            }
        // The editor hands its text over, then the refusal is shown.
        QApplication::processEvents();
        QApplication::processEvents();
    };
    // Reads the first reference cell; a missing item counts as empty, so "nothing was taken" holds
    // whether the cell has no item or an empty one.
    const auto reference = [table] {
        const QTableWidgetItem* item = table->item(2, ResultsTable::ReferenceColumn1);
        return item ? item->text() : QString();
    };
    struct Case {
        const char* name;
        std::function<void()> enter;
        const char* message;
    };
    // Each expected message writes the number as typed with the comma, and writes the range bounds
    // with the comma too, as in "0,05 to 30 s".
    const Case cases[] = {
        {"a room volume",
         [&] {
             outdoor.LeVolume->setText("0,5");
             outdoor.CalcClick();
         },
         "The room volume (0,5 m3) lies outside the plausible range 1 to 1000000 m3."},
        {"a reverberation time",
         [&] {
             SetCellText(*outdoor.SgCalc, 3, TimeRow, "0,01");
             outdoor.CalcClick();
         },
         "The reverberation time at 250 Hz (0,01 s) lies outside the plausible range 0,05 to 30 s."},
        {"a pasted reference level", [&] { paste("1000,5"); },
         "'1000,5' cannot be pasted: reference level 1000,5 dB lies outside the plausible range "
         "-1000 to 1000 dB"},
        {"a typed reference level", [&] { type("-1000,25"); },
         "'-1000,25' cannot be entered: reference level -1000,25 dB lies outside the plausible range "
         "-1000 to 1000 dB"},
        {"a typed level that may hold a group separator", [&] { type("1.500"); },
         "'1.500' is not a valid floating point value: with the decimal comma in use, the point would stand "
         "between thousands. Type 1,5 or 1500."},
    };
    // Chooses results page 1 and turns on editing through SbEdit, once, before any case types into
    // the table.
    window->PcResults->setCurrentIndex(1);
    window->SbEdit->click();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new outdoor calculation for every case, so an earlier case's volume or time does not
        // carry into the next.
        outdoor.NewClick();
        messages.Shown.clear();
        c.enter();
        // Exactly one message per case, compared in UTF-8.
        EXPECT_EQ(messages.Shown, QStringList{QString::fromUtf8(c.message)})
            << messages.Shown.join("\n").toStdString();
        // The reference cell stays empty in every case, including the calculator cases that never
        // touch it.
        EXPECT_EQ(reference(), "") << "nothing was taken";
    }
}

// What a file holds does not depend on the number format it was written under: each opens
// under the other.
class FilesUnderEitherFormat : public CommaLocale {
  protected:
    // Opens a new window under `locale`; only the locales starting with "de" may give the comma.
    void OpenIn(const char* locale)
    {
        OpenWindow(locale);
        EXPECT_EQ(state.Units.DecimalSeparator, std::string(locale).starts_with("de") ? ',' : '.');
    }
};

TEST_F(FilesUnderEitherFormat, AProjectOpensUnderTheOtherFormat)
{
    // Each pass writes under the other locale and reads under `reader`: en_AU reads a file written
    // under de_DE, and de_DE reads one written under en_AU.
    for (const char* reader : {"en_AU.UTF-8", "de_DE.UTF-8"}) {
        SCOPED_TRACE(reader);
        OpenIn(reader[0] == 'e' ? "de_DE.UTF-8" : "en_AU.UTF-8");
        // The text is typed with the separator of the locale it was written under.
        Enter("EdThickness11", state.Units.DecimalSeparator == ',' ? "12,5" : "12.5");
        const QString time = state.Units.DecimalSeparator == ',' ? "0,65" : "0.65";
        Play<TFmPanelDimensions>([time](TFmPanelDimensions& d) {
            Type(d.RoomRTEdit, time);
            d.OKBtn->click();
        });
        window->SbSetPartition->click();
        // The dialog's room reverberation time is expected at band 10 of the receiving room's
        // times.
        ASSERT_DOUBLE_EQ(window->Construction.ReceivingRoom.ReverberationTimes[10], 0.65);
        // A fingerprint of the project before saving; the reopened project must match it exactly.
        const std::string saved = ProjectFingerprint(window->Project());
        ASSERT_TRUE(window->SaveXMLRoutine(Path("wall.oxl")));
        // The file must not hold the value written with the comma.
        EXPECT_FALSE(Contents(Path("wall.oxl")).contains("0,65")) << "files keep the point";

        OpenIn(reader);
        messages.Shown.clear();
        ASSERT_TRUE(window->OpenXMLRoutine(Path("wall.oxl")));
        EXPECT_EQ(ProjectFingerprint(window->Project()), saved);
        EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
    }
}

TEST_F(FilesUnderEitherFormat, CalculatorFilesOpenUnderTheOtherFormat)
{
    // Both calculator files are written under the comma locale opened by the fixture's SetUp.
    TCompositeTLForm* composite = &window->CompositeCalculator();
    composite->CellTextEdited(CompositeGrid::ThirdOctaves, 0, CompositeColumn::Area, "2,5");
    composite->CellTextEdited(CompositeGrid::ThirdOctaves, 0, CompositeColumn::FirstBand, "30,5");
    // The name is given without an extension; the saved file is then checked as facade.crv.
    composite->AskSaveFileName = [this](QWidget*, const QString&) { return Path("facade"); };
    composite->CTLSave1click();
    // The saved area must not appear with a comma.
    EXPECT_FALSE(Contents(Path("facade.crv")).contains("2,5"));

    TFmIndoorOutDoorCalc* outdoor = window->FmIndoorOutDoorCalc;
    outdoor->LeArea->setText("2,5");
    outdoor->CalcClick();
    outdoor->AskSaveFileName = [this](QWidget*, const QString&) { return Path("room"); };
    outdoor->SaveClick();
    EXPECT_FALSE(Contents(Path("room.orz")).contains("2,5"));

    // The window is opened anew, so both calculators are fetched again from it rather than used
    // through the earlier pointers.
    OpenIn("en_AU.UTF-8");
    composite = &window->CompositeCalculator();
    composite->AskOpenFileName = [this](QWidget*, const QString&) { return Path("facade.crv"); };
    composite->OpenSpeedButtonClick();
    EXPECT_EQ(composite->Composite.Data.Areas[0], 2.5);
    // The value typed into the first band column, 30,5, is expected at index 4 of the first row's
    // third-octave losses.
    EXPECT_EQ(composite->Composite.Data.ThirdOctaveTL[0][4], 30.5);
    // Under the point locale the opened area is shown with the point.
    EXPECT_EQ(composite->CTLthirdOctaveSG->item(0, CompositeColumn::Area)->text(), "2.5");

    outdoor = window->FmIndoorOutDoorCalc;
    outdoor->AskOpenFileName = [this](QWidget*, const QString&) { return Path("room.orz"); };
    outdoor->OpenClick();
    EXPECT_EQ(outdoor->OutdoorIndoorData.Facade[0].Area, 2.5);
    EXPECT_EQ(outdoor->LeArea->text(), "2.5");
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
}

} // namespace
