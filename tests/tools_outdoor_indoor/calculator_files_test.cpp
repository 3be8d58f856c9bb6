#include "tests/tools_outdoor_indoor/window_test_support.h"

#include "tools/outdoor_indoor/orz_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

QByteArray Contents(const QString& name)
{
    QFile file(name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

void Write(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

class CalculatorFiles : public ::testing::Test, public CalculatorFixture {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        Window->AskSaveFileName = [this](QWidget*, const QString&) {
            ++saveAsked;
            return saveName;
        };
        Window->AskOpenFileName = [this](QWidget*, const QString&) { return openName; };
    }
    QString Path(const char* name) const { return folder.filePath(name); }

    // A calculation with a title, a comment and two elements, typed in.
    void TypeExample()
    {
        TFmIndoorOutDoorCalc& w = *Window;
        w.EdTitle->setText("Bedroom 2");
        w.MemoCalc->setPlainText("road at 10 m\nsecond line");
        for (int c = 1; c <= w.Columns.Last; ++c) {
            Type(w.SgLpinc, c, 1, QString::number(60 + c));
            Type(w.SgPath, c, 0, QString::number(-25 - c));
        }
        w.LeArea->setText("2.4*1.5");
        w.TsElements->setCurrentIndex(1);
        w.LeDescription->setText("Wall");
        w.LeArea->setText("6");
        for (int c = 1; c <= w.Columns.Last; ++c)
            Type(w.SgPath, c, 0, "-50");
        w.CalcClick();
        ASSERT_TRUE(w.ResultsValid);
    }

    QTemporaryDir folder;
    QString saveName;
    QString openName;
    int saveAsked = 0;
};

TEST_F(CalculatorFiles, ACalculationComesBackInBothBandwidths)
{
    for (std::int32_t bandwidth : {OctaveBands, ThirdOctaveBands}) {
        SCOPED_TRACE(bandwidth);
        TFmIndoorOutDoorCalc& w = *Window;
        w.NewClick();
        w.OutdoorIndoorData.Bandwidth = bandwidth;
        w.ChangeBandwidth();
        w.PutDataOnForm();
        TypeExample();
        const TOutdoorIndoorCalc saved = w.OutdoorIndoorData;
        saveName = Path(bandwidth == OctaveBands ? "octave" : "thirds");
        w.SaveClick();
        ASSERT_TRUE(QFile::exists(saveName + ".orz")) << "the extension is added";
        EXPECT_FALSE(w.SaveAsNeeded);

        w.NewClick();
        EXPECT_EQ(w.SgLpinc->columnCount(), 9);
        openName = saveName + ".orz";
        w.OpenClick();
        EXPECT_EQ(w.SgLpinc->columnCount(), bandwidth == OctaveBands ? 9 : 23)
            << "laid out before it is shown";
        EXPECT_EQ(WriteOrzText(w.OutdoorIndoorData), WriteOrzText(saved));
        EXPECT_EQ(w.EdTitle->text(), "Bedroom 2");
        EXPECT_EQ(w.MemoCalc->toPlainText(), "road at 10 m\nsecond line");
        EXPECT_EQ(Cell(w.SgLpinc, 2, 1), "62.0");
        EXPECT_TRUE(w.ResultsValid);
        EXPECT_NEAR(w.OutdoorIndoorData.Facade[1].LprevElement[w.Columns.Index(1)],
                    saved.Facade[1].LprevElement[w.Columns.Index(1)], 1e-9)
            << "every element's share is calculated again";
    }
}

TEST_F(CalculatorFiles, AFileSavedInOneUnitSystemOpensWithTheSameResultInTheOther)
{
    TFmIndoorOutDoorCalc& w = *Window;
    UseUnits(1);
    w.NewClick();
    w.LeArea->setText("200");    // ft²
    w.LeVolume->setText("1000"); // ft³
    w.CalcClick();
    ASSERT_TRUE(w.ResultsValid);
    const TOutdoorIndoorCalc saved = w.OutdoorIndoorData;
    const double roomLevel = w.Results.RoomSingleNumber;
    saveName = Path("imperial.orz");
    w.SaveClick();

    UseUnits(0);
    w.NewClick();
    openName = saveName;
    ASSERT_TRUE(w.OpenFile(openName));
    EXPECT_EQ(w.LbAreaUnits->text().trimmed(), "m²");
    EXPECT_EQ(w.LeArea->text(), "18.581");
    EXPECT_EQ(w.LeVolume->text(), "28.317");
    EXPECT_DOUBLE_EQ(w.OutdoorIndoorData.Facade[0].Area, saved.Facade[0].Area);
    EXPECT_DOUBLE_EQ(w.OutdoorIndoorData.TheRoom.Volume, saved.TheRoom.Volume);
    EXPECT_DOUBLE_EQ(w.Results.RoomSingleNumber, roomLevel);
    EXPECT_EQ(w.OutdoorIndoorData.Lprev, saved.Lprev);
}

TEST_F(CalculatorFiles, ACellThatIsNotANumberLeavesTheOldFileWhole)
{
    TFmIndoorOutDoorCalc& w = *Window;
    saveName = Path("calc.orz");
    w.SaveClick();
    const QByteArray before = Contents(saveName);
    ASSERT_FALSE(before.isEmpty());
    const TOutdoorIndoorCalc data = w.OutdoorIndoorData;

    w.EdTitle->setText("changed");
    Type(w.SgCalc, 4, 1, "half a second");
    w.SaveClick();
    EXPECT_EQ(Contents(saveName), before);
    ASSERT_EQ(Messages.Shown.size(), 1);
    EXPECT_EQ(Messages.Shown[0], "'half a second' is not a valid floating point value");
    EXPECT_EQ(w.OutdoorIndoorData.Title, data.Title) << "nothing of the form was taken";
    EXPECT_EQ(folder.path(), QFileInfo(saveName).path());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1) << "no temporary file is left behind";
}

TEST_F(CalculatorFiles, ANewCalculationAsksBeforeItReplacesAFile)
{
    TFmIndoorOutDoorCalc& w = *Window;
    saveName = Path("job.orz");
    Write(saveName, "someone else's file");
    Messages.Answers = {false};
    w.SaveClick();
    EXPECT_EQ(Contents(saveName), "someone else's file");
    ASSERT_EQ(Messages.Asked.size(), 1);
    EXPECT_TRUE(w.SaveAsNeeded) << "nothing was saved";

    w.SaveClick(); // answered Yes
    EXPECT_NE(Contents(saveName), "someone else's file");
    EXPECT_EQ(w.FileName, saveName);

    // Saving the calculation's own file again asks nothing; after New it does.
    w.SaveClick();
    EXPECT_EQ(Messages.Asked.size(), 2);
    EXPECT_EQ(saveAsked, 2);
    w.NewClick();
    EXPECT_TRUE(w.FileName.isEmpty());
    Messages.Answers = {false};
    w.SaveClick();
    EXPECT_EQ(Messages.Asked.size(), 3);

    // A cancelled dialog writes nothing.
    saveName.clear();
    w.SaveAsClick();
    EXPECT_EQ(Messages.Asked.size(), 3);
    EXPECT_TRUE(w.SaveAsNeeded);
}

// Two programs with the same calculation: the second to save is asked before it replaces
// what the first saved, and declining leaves that file as it was.
TEST_F(CalculatorFiles, AFileChangedByAnotherProgramIsNotReplacedUnasked)
{
    TFmIndoorOutDoorCalc& w = *Window;
    saveName = Path("shared.orz");
    w.SaveClick();
    w.EdTitle->setText("mine");
    w.SaveClick();
    EXPECT_TRUE(Messages.Asked.isEmpty()) << "its own save again asks nothing";

    TOutdoorIndoorCalc theirs = w.OutdoorIndoorData;
    theirs.Title = "theirs";
    Write(saveName, QByteArray::fromStdString(WriteOrzText(theirs)));
    w.EdTitle->setText("mine again");
    Messages.Answers = {false};
    w.SaveClick();
    ASSERT_EQ(Messages.Asked.size(), 1);
    EXPECT_TRUE(Messages.Asked[0].startsWith("shared.orz has been changed by another program"))
        << Messages.Asked[0].toStdString();
    EXPECT_EQ(Contents(saveName), QByteArray::fromStdString(WriteOrzText(theirs)));

    // Opened here, it is this calculator's again; agreeing replaces another program's save.
    openName = saveName;
    w.OpenClick();
    EXPECT_EQ(w.EdTitle->text(), "theirs");
    w.SaveClick();
    EXPECT_EQ(Messages.Asked.size(), 1);
    Write(saveName, "someone else's file");
    Messages.Answers = {true};
    w.SaveClick();
    EXPECT_EQ(Messages.Asked.size(), 2);
    EXPECT_EQ(OpenOrzFile(saveName.toStdString(), NewOutdoorIndoorCalc()).Title, "theirs");
}

TEST_F(CalculatorFiles, AFailedOpenLeavesTheCalculatorAsItWas)
{
    TFmIndoorOutDoorCalc& w = *Window;
    TypeExample();
    saveName = Path("good.orz");
    w.SaveClick();
    const QByteArray good = Contents(saveName);
    const std::string before = WriteOrzText(w.OutdoorIndoorData);
    const QString shownLoss = Cell(w.SgPath, 3, 0);

    struct Case {
        const char* name;
        QByteArray bytes;
    };
    QByteArray badShape = good;
    badShape.replace("[facade design and absorption parameters]\r\n  1",
                     "[facade design and absorption parameters]\r\n 12");
    QByteArray badNumber = good;
    badNumber.replace(badNumber.indexOf("0.5 "), 3, "0#5");
    QByteArray hugeVolume = good;
    hugeVolume.replace("[Room Parameters]\r\n  50.000", "[Room Parameters]\r\n1e300");
    QByteArray oversized = good;
    oversized.insert(oversized.indexOf("[Incident"), QByteArray(2 << 20, 'x') + "\r\n");
    const Case cases[] = {
        {"truncated in the comment", good.left(good.indexOf("[Incident"))},
        {"truncated in the elements", good.left(good.indexOf("[Room Parameters]"))},
        {"a facade shape out of range", badShape},
        {"a value that is not a number", badNumber},
        {"a room volume beyond any room", hugeVolume},
        {"larger than a calculation can be", oversized},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openName = Path("bad.orz");
        Write(openName, c.bytes);
        Messages.Shown.clear();
        EXPECT_FALSE(w.OpenFile(openName));
        ASSERT_EQ(Messages.Shown.size(), 1);
        EXPECT_TRUE(Messages.Shown[0].startsWith("Cannot open")) << Messages.Shown[0].toStdString();
        EXPECT_EQ(WriteOrzText(w.OutdoorIndoorData), before);
        EXPECT_EQ(w.FileName, saveName);
        EXPECT_EQ(Cell(w.SgPath, 3, 0), shownLoss);
        EXPECT_TRUE(w.ResultsValid);
    }
    EXPECT_FALSE(w.OpenFile(Path("missing.orz")));
    EXPECT_EQ(WriteOrzText(w.OutdoorIndoorData), before);
}

// A third-octave file with an incident level at 10 kHz that no rating can sum, a band no
// cell shows, is refused as it is opened, naming the file and the band, rather than
// opened to give no result with a message that names neither; the calculator and the
// file stay as they were.
TEST_F(CalculatorFiles, ALevelInABandNoCellShowsIsRefusedAsTheFileOpens)
{
    TFmIndoorOutDoorCalc& w = *Window;
    TypeExample();
    const std::string before = WriteOrzText(w.OutdoorIndoorData);
    const QString shownLoss = Cell(w.SgPath, 3, 0);

    TOutdoorIndoorCalc thirds = NewOutdoorIndoorCalc();
    thirds.Bandwidth = ThirdOctaveBands;
    thirds.Facade[0].Area = 10;
    thirds.Lpinc.fill(60);
    thirds.Lpinc[27] = 1e308;
    openName = Path("thirds.orz");
    const QByteArray bytes = QByteArray::fromStdString(WriteOrzText(thirds));
    Write(openName, bytes);
    EXPECT_FALSE(w.OpenFile(openName));
    ASSERT_EQ(Messages.Shown.size(), 1);
    EXPECT_TRUE(
        Messages.Shown[0].startsWith("Cannot open " + openName + ": The incident sound level at 10000 Hz"))
        << Messages.Shown[0].toStdString();
    EXPECT_EQ(WriteOrzText(w.OutdoorIndoorData), before);
    EXPECT_EQ(Cell(w.SgPath, 3, 0), shownLoss);
    EXPECT_TRUE(w.ResultsValid);
    EXPECT_EQ(Contents(openName), bytes);

    // In octave bands the calculation uses no such entry: the file opens and gives its result.
    thirds.Bandwidth = OctaveBands;
    Write(openName, QByteArray::fromStdString(WriteOrzText(thirds)));
    Messages.Shown.clear();
    EXPECT_TRUE(w.OpenFile(openName));
    EXPECT_TRUE(Messages.Shown.isEmpty()) << Messages.Shown.join("\n").toStdString();
    EXPECT_TRUE(w.ResultsValid);
}

// A third-octave file gives the same result whatever was open before: the results of an
// octave calculation in entries the third octaves do not calculate (31.5 and 40 Hz, and the
// element's single number in entry 0) are not summed into its A-weighted levels.
TEST_F(CalculatorFiles, AFileGivesTheSameResultWhateverWasOpenBefore)
{
    TFmIndoorOutDoorCalc& w = *Window;
    TOutdoorIndoorCalc thirds = NewOutdoorIndoorCalc();
    thirds.Bandwidth = ThirdOctaveBands;
    thirds.Facade[0].Area = 10;
    thirds.Facade[0].R.fill(40);
    for (std::size_t b = 4; b <= 24; ++b)
        thirds.Lpinc[b] = 60;
    openName = Path("thirds.orz");
    Write(openName, QByteArray::fromStdString(WriteOrzText(thirds)));
    ASSERT_TRUE(w.OpenFile(openName));
    const TOutdoorIndoorResults first = w.Results;
    const double firstShare = w.OutdoorIndoorData.Facade[0].LprevElement[0];
    ASSERT_NEAR(first.RoomSingleNumberT0, 31.9, 0.05);

    // A loud road in octave bands, through no transmission loss, then the same file.
    w.NewClick();
    for (int c = 1; c <= w.Columns.Last; ++c)
        Type(w.SgLpinc, c, 1, "90");
    w.CalcClick();
    ASSERT_TRUE(w.ResultsValid);
    ASSERT_TRUE(w.OpenFile(openName));
    EXPECT_DOUBLE_EQ(w.Results.RoomSingleNumberT0, first.RoomSingleNumberT0);
    EXPECT_DOUBLE_EQ(w.Results.RoomSingleNumber, first.RoomSingleNumber);
    EXPECT_DOUBLE_EQ(w.OutdoorIndoorData.Facade[0].LprevElement[0], firstShare);
}

// A file opened under a name that is not UTF-8 is saved back by its bytes by a Save that
// asks no name, even once another file reads alike; that name, as the open and save
// dialogs give it, is then refused (Save As may have chosen either file), and neither file
// is opened or written over, nor a third one written.
TEST_F(CalculatorFiles, ANameTwoFilesAnswerToIsRefused)
{
    TFmIndoorOutDoorCalc& w = *Window;
    const std::filesystem::path dir = folder.path().toStdString();
    const std::filesystem::path mine = dir / "c\xE9.orz";
    const std::filesystem::path twin = dir / "c\xE8.orz";
    const QString shown = QFile::decodeName(QByteArray::fromStdString(mine.string()));
    const auto title = [](const std::filesystem::path& file) {
        return OpenOrzFile(file, NewOutdoorIndoorCalc()).Title;
    };
    TOutdoorIndoorCalc calc = NewOutdoorIndoorCalc();
    calc.Facade[0].Area = 10;
    calc.Title = "mine";
    std::ofstream(mine, std::ios::binary) << WriteOrzText(calc);
    openName = shown;
    w.OpenClick();
    EXPECT_EQ(w.EdTitle->text(), "mine");

    // The first save asks for a name; the file is the one that reads so.
    w.EdTitle->setText("first save");
    saveName = shown;
    w.SaveClick();
    EXPECT_EQ(saveAsked, 1);
    EXPECT_EQ(title(mine), "first save");

    // Saved again without a dialog, it goes back to its own bytes.
    calc.Title = "twin";
    std::ofstream(twin, std::ios::binary) << WriteOrzText(calc);
    w.EdTitle->setText("saved back");
    w.SaveClick();
    EXPECT_EQ(saveAsked, 1);
    EXPECT_TRUE(Messages.Shown.isEmpty()) << Messages.Shown.join("\n").toStdString();
    EXPECT_EQ(title(mine), "saved back");
    EXPECT_EQ(title(twin), "twin");

    w.EdTitle->setText("saved as");
    Messages.Asked.clear();
    w.SaveAsClick();
    ASSERT_EQ(Messages.Shown.size(), 1);
    EXPECT_TRUE(Messages.Shown[0].contains(folder.path())) << Messages.Shown[0].toStdString();
    EXPECT_TRUE(Messages.Asked.isEmpty()) << "refused before any question";
    EXPECT_EQ(title(mine), "saved back");
    EXPECT_EQ(title(twin), "twin");

    Messages.Shown.clear();
    w.EdTitle->setText("saved back");
    w.OpenClick();
    ASSERT_EQ(Messages.Shown.size(), 1);
    EXPECT_TRUE(Messages.Shown[0].contains(folder.path())) << Messages.Shown[0].toStdString();
    EXPECT_EQ(w.EdTitle->text(), "saved back");
    EXPECT_EQ(title(twin), "twin");
    using std::filesystem::directory_iterator;
    EXPECT_EQ(std::distance(directory_iterator(dir), directory_iterator()), 2) << "no third file";
}

} // namespace
