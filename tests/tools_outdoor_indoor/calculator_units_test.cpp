#include "tests/tools_outdoor_indoor/window_test_support.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

class CalculatorUnits : public ::testing::Test, public CalculatorFixture {};

// What the area and volume fields show in one unit system, and what a typed area and
// volume of that system are in m² and m³.
struct UnitCase {
    std::uint8_t Units;
    const char* AreaUnit;
    const char* VolumeUnit;
    const char* TenSquareMetres;
    const char* FiftyCubicMetres;
    double SquareMetresPerUnit;
    double CubicMetresPerUnit;
};

const UnitCase Metric{0, "m²", "m3", "10.0", "50.0", 1, 1};
const UnitCase Imperial{1, "ft2", "ft3", "107.64", "1765.7", 1 / (3.2808 * 3.2808), 1 / 35.3147};

TEST_F(CalculatorUnits, SizesAreShownTypedAndPrintedInTheUnitsInUse)
{
    TFmIndoorOutDoorCalc& w = *Window;
    for (const UnitCase& c : {Imperial, Metric}) {
        SCOPED_TRACE(c.AreaUnit);
        UseUnits(c.Units);
        w.NewClick();
        EXPECT_EQ(w.LbAreaUnits->text().trimmed(), c.AreaUnit);
        EXPECT_EQ(w.LbVolumeUnits->text().trimmed(), c.VolumeUnit);
        EXPECT_EQ(w.LeArea->text(), c.TenSquareMetres);
        EXPECT_EQ(w.LeVolume->text(), c.FiftyCubicMetres);

        w.LeArea->setText("2*5");
        w.LeVolume->setText("1000");
        w.CalcClick();
        EXPECT_DOUBLE_EQ(w.OutdoorIndoorData.Facade[0].Area, 10 * c.SquareMetresPerUnit);
        EXPECT_DOUBLE_EQ(w.OutdoorIndoorData.TheRoom.Volume, 1000 * c.CubicMetresPerUnit);
        EXPECT_EQ(w.LeArea->text(), "10.0");

        // The report's bracketed area and volume are the numbers the fields show, in the
        // units they name, written alike.
        const TOutdoorIndoorReportPage page = OutdoorIndoorReportPage(w.ReportInputs(), 180);
        const auto bracket = [&page](int y) {
            const auto text = std::find_if(page.Texts.begin(), page.Texts.end(),
                                           [y](const TReportText& t) { return t.X == 545 && t.Y == y; });
            return text == page.Texts.end() ? std::string("(none)") : text->Text;
        };
        EXPECT_EQ(bracket(1200), std::string("[10  ") + c.AreaUnit + "]");
        EXPECT_EQ(bracket(1425), std::string("[1000  ") + c.VolumeUnit + "]");

        // A refused area is named in the unit it was typed in.
        Messages.Shown.clear();
        w.LeArea->setText("-4");
        w.CalcClick();
        ASSERT_EQ(Messages.Shown.size(), 1);
        EXPECT_TRUE(Messages.Shown[0].startsWith(QString("The area (-4 ") + c.AreaUnit + ")"))
            << Messages.Shown[0].toStdString();
    }
}

TEST_F(CalculatorUnits, AUnitChangeReadsWhatWasTypedInTheUnitItWasTypedIn)
{
    TFmIndoorOutDoorCalc& w = *Window;
    w.CalcClick();
    // Typed in m² and m³, not yet calculated.
    w.LeArea->setText("2*4");
    w.LeVolume->setText("60");

    UseUnits(1);
    w.ShowUnits();
    EXPECT_TRUE(Messages.Shown.isEmpty()) << Messages.Shown.join("\n").toStdString();
    EXPECT_DOUBLE_EQ(w.OutdoorIndoorData.Facade[0].Area, 8);
    EXPECT_DOUBLE_EQ(w.OutdoorIndoorData.TheRoom.Volume, 60);
    EXPECT_EQ(w.LbAreaUnits->text().trimmed(), "ft2");
    EXPECT_EQ(w.LeArea->text(), "86.109");
    EXPECT_EQ(w.LeVolume->text(), "2118.9");
    w.CalcClick();
    EXPECT_DOUBLE_EQ(w.OutdoorIndoorData.Facade[0].Area, 8) << "a value left as shown keeps its size";
    EXPECT_DOUBLE_EQ(w.OutdoorIndoorData.TheRoom.Volume, 60);

    // An expression that cannot be read is said and leaves the size as it was.
    w.LeArea->setText("2*");
    UseUnits(0);
    w.ShowUnits();
    EXPECT_EQ(Messages.Shown.size(), 1);
    EXPECT_DOUBLE_EQ(w.OutdoorIndoorData.Facade[0].Area, 8);
    EXPECT_EQ(w.LbAreaUnits->text().trimmed(), "m²");
    EXPECT_EQ(w.LeArea->text(), "8.0");
    EXPECT_EQ(w.LeVolume->text(), "60.0");
}

} // namespace
