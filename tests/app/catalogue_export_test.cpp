// The catalogue export from the main window: the row of a plasterboard wall, a floor's
// airborne transmission loss without disturbing the window, the file written whole, and
// project files that read the same before and after the export window was used.

#include "main_window_fixture.h"

#include "app/catalogue_export_dialog.h"

#include "engine/engine_error.h"
#include "engine/number_format.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>

#include <pugixml.hpp>

#include "tests/fixtures/workbook_cells.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class CatalogueExport : public MainWindowTest {
  protected:
    // The window on its first panel page: a single plasterboard wall, calculated.
    TForm1& Start()
    {
        OpenWindow("en_AU");
        // Calculating first leaves CurrentResult in the Calculated state, and the tests read the
        // rating and spectrum they expect from it.
        window->Calculate();
        // The hook takes the place of the window's modal run. Each showing increments showings_
        // and runs whatever Act holds at that moment, if anything. It then reports Accepted, as if
        // OK had been pressed, so no dialog waits for input.
        window->RunCatalogueExport = [this](TFmSONexport& export_) {
            ++showings_;
            if (Act)
                Act(export_);
            return int(QDialog::Accepted);
        };
        return *window;
    }

    // Shows the export window and gives back the document it would write.
    std::string Export()
    {
        std::string document;
        // Act captures document by reference, so it has to run before Export returns. The click on
        // the next line reaches the hook set in Start, which calls Act at once. GenerateXML then
        // fills document with the text the window would write, and no file is written. If the
        // click never reaches the hook, document stays empty and ReadCells finds no cells.
        Act = [&document](TFmSONexport& w) { document = w.GenerateXML(); };
        window->SbSONexport->click();
        return document;
    }

    // Every file a test writes goes into this fixture's temporary folder, so separate tests never
    // share output.
    QString Path(const QString& name) const { return folder_.filePath(name); }

    // Act is read anew at each showing, so a test can replace it between clicks; while it is empty
    // the hook only counts the showing.
    std::function<void(TFmSONexport&)> Act;
    QTemporaryDir folder_;
    int showings_ = 0;
};

} // namespace

TEST_F(CatalogueExport, APlasterboardWallIsALightDrywallWithItsRatings)
{
    TForm1& form = Start();
    ASSERT_EQ(form.CurrentResult.State, CalculationState::Calculated);
    // The expected class "Drywall" belongs to a light construction. Asserting the mass first makes
    // a heavier default construction fail here, with a clear reason, instead of at the cell check.
    ASSERT_LT(form.ConstructionMass(), 250);
    const std::vector<std::string> cells = ReadCells(Export());
    ASSERT_EQ(cells.size(), CatalogueCellCount);
    EXPECT_EQ(cells[0], "6");
    EXPECT_EQ(cells[1], "Wall");
    EXPECT_EQ(cells[2], "21");
    EXPECT_EQ(cells[3], "Drywall");
    EXPECT_EQ(cells[5], "ORVEL Catalog");
    EXPECT_EQ(cells[10], "1");
    EXPECT_EQ(cells[11], "0");
    EXPECT_EQ(cells[12], "0");
    EXPECT_EQ(cells[18], std::to_string(form.CurrentResult.RatingValue));
    // Cell 23 holds spectrum index 4, the first exported band, formatted with width 5 and one
    // decimal, the same way the floor test below reads the bands.
    EXPECT_EQ(cells[23], FormatFixed(form.CurrentResult.ResultSpectrum[4], 5, 1));
    EXPECT_EQ(cells[90], "Plasterboard 13mm");
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join('\n').toStdString();
}

TEST_F(CatalogueExport, AFloorCarriesItsCeilingsTransmissionLossAndLeavesTheWindowAsItWas)
{
    TForm1& form = Start();
    form.TsPartitionType->setCurrentIndex(PartitionType::Floor);
    form.Calculate();
    ASSERT_EQ(form.CurrentResult.State, CalculationState::Calculated);
    // The impact spectrum and the calculation count are captured so the test can show the export
    // neither recalculates nor switches the partition type.
    const spectrum impact = form.CurrentResult.ResultSpectrum;
    const int calculations = form.CalculationCount();

    const std::vector<std::string> cells = ReadCells(Export());

    EXPECT_EQ(form.TsPartitionType->currentIndex(), PartitionType::Floor);
    EXPECT_EQ(form.ConstructionType, PartitionType::Floor);
    EXPECT_EQ(form.CurrentResult.ResultSpectrum, impact);
    EXPECT_EQ(form.CalculationCount(), calculations);
    ASSERT_EQ(cells.size(), CatalogueCellCount);
    EXPECT_EQ(cells[0], "1"); // Roof
    EXPECT_EQ(cells[2], "42"); // Floor
    // The impact level as calculated, and the airborne loss of the same construction as a ceiling.
    EXPECT_EQ(cells[65], FormatFixed(form.CurrentResult.FloorDoublePanel.ImpactLevel[4], 5, 1));
    // Only after the export does the test switch to a ceiling and recalculate, giving the airborne
    // spectrum expected in both blocks; the cells were already read, so this cannot change them.
    form.TsPartitionType->setCurrentIndex(PartitionType::Ceiling);
    form.Calculate();
    ASSERT_EQ(form.CurrentResult.State, CalculationState::Calculated);
    // Bands 4 to 24 are 21 values. Band 4 goes to cells 23 and 44, and band 24 to cells 43 and 64,
    // just before the impact level in cell 65.
    for (std::size_t band = 4; band <= 24; ++band) {
        const std::string airborne = FormatFixed(form.CurrentResult.ResultSpectrum[band], 5, 1);
        EXPECT_EQ(cells[23 + band - 4], airborne) << "band " << band;
        EXPECT_EQ(cells[44 + band - 4], airborne) << "band " << band;
    }
}

TEST_F(CatalogueExport, ExportingTwiceWritesOneWholeWorkbookWithTheNamesAsTyped)
{
    TForm1& form = Start();
    const QString file = Path("catalogue.xml");
    QString answer = file;
    // AskFileName stands in for the save dialog. It returns answer by reference, so clearing
    // answer later acts like a cancelled dialog that returns an empty name.
    form.CatalogueExportWindow().AskFileName = [&answer](QWidget*, const QString&) { return answer; };
    // The descriptor holds <, & and a quote. The file parses only if they are written escaped, and
    // cell 9 must read back exactly as typed.
    const QString descriptor = QString::fromUtf8("Wall <A> & \"B\"");
    Act = [&](TFmSONexport& w) {
        w.LeDescriptor->setText(descriptor);
        w.BtXML->click();
        w.BbOK->click();
    };
    form.SbSONexport->click();
    // Two exports into the same file: the check below counts top-level Workbook nodes to prove the
    // second export replaced the file instead of adding to it.
    form.SbSONexport->click();
    EXPECT_EQ(showings_, 2);
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join('\n').toStdString();

    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(file.toStdString().c_str()));
    int workbooks = 0;
    // children() visits every top-level node, such as a declaration, so each one is checked by
    // name rather than simply counted.
    for (const pugi::xml_node node : document.children())
        workbooks += std::string(node.name()) == "Workbook";
    EXPECT_EQ(workbooks, 1);
    const std::vector<std::string> cells = ReadCells(Contents(file).toStdString());
    ASSERT_EQ(cells.size(), CatalogueCellCount);
    EXPECT_EQ(cells[9], descriptor.toStdString());

    // A cancelled save dialog writes nothing and says nothing.
    const QByteArray written = Contents(file);
    // An empty answer is the cancelled save. The bytes must stay the same and the folder must hold
    // no second file.
    answer.clear();
    form.SbSONexport->click();
    EXPECT_EQ(Contents(file), written);
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{"catalogue.xml"});
    EXPECT_TRUE(messages.Shown.isEmpty());
}

TEST_F(CatalogueExport, ATypedTextThatSelectsNoItemWritesNoCode)
{
    TForm1& form = Start();
    std::vector<std::string> cells;
    Act = [&cells](TFmSONexport& w) {
        // A typed text that matches no item of the editable combo box must leave both code cells
        // empty, not keep the code of the item chosen before.
        w.CbType->setEditText("My own type");
        cells = ReadCells(w.GenerateXML());
    };
    form.SbSONexport->click();
    ASSERT_EQ(cells.size(), CatalogueCellCount);
    EXPECT_EQ(cells[0], "");
    EXPECT_EQ(cells[1], "");
}

// The project is saved before and after the export window is used, and the two files are compared
// byte for byte. Any state the export window changed would show up in the second save.
TEST_F(CatalogueExport, AProjectSavedAfterTheExportWindowReadsAsBefore)
{
    TForm1& form = Start();
    form.SaveXMLRoutine(Path("before.oxl"));
    form.CatalogueExportWindow().AskFileName = [this](QWidget*, const QString&) { return Path("row.xml"); };
    Act = [](TFmSONexport& w) {
        w.BtXML->click();
        w.BbOK->click();
    };
    form.SbSONexport->click();
    ASSERT_TRUE(QFile::exists(Path("row.xml")));
    form.SaveXMLRoutine(Path("after.oxl"));
    const QByteArray before = Contents(Path("before.oxl"));
    ASSERT_FALSE(before.isEmpty());
    EXPECT_EQ(Contents(Path("after.oxl")), before);
}
