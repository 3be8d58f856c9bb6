// The plausible ranges of the construction's values, and project files refused whole
// when they hold a value outside one.

#include "engine/input_ranges.h"

#include "engine/engine_error.h"
#include "engine/project_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <tuple>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(InputRanges, LimitsAreAllowedAndWhatLiesBeyondOrIsNoNumberIsNot)
{
    struct Case {
        const char* Name;
        const TInputRange& Range;
        double Value;
        bool Allowed;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"an unused sheet", InputRange::Thickness, 0, true},
        {"a metre of masonry", InputRange::Thickness, 1.0, true},
        {"a kilometre", InputRange::Thickness, 1000, false},
        {"a negative thickness", InputRange::Thickness, -0.001, false},
        {"a typed layer of nothing", InputRange::LayerThickness, 0, false},
        {"a typed layer of 1e6 mm", InputRange::LayerThickness, 1000, false},
        {"steel", InputRange::YoungsModulus, 2.1e11, true},
        {"1e308 Pa", InputRange::YoungsModulus, 1e308, false},
        {"linings at the spin box's top", InputRange::Linings, 20, true},
        {"2147483647 linings", InputRange::Linings, 2147483647.0, false},
        {"25 mm of absorber", InputRange::AbsorberThickness, 0.025, true},
        {"24 mm of absorber", InputRange::AbsorberThickness, 0.024, false},
        {"400 mm of absorber", InputRange::AbsorberThickness, 0.4, true},
        {"a loss factor above one", InputRange::LossFactor, 1.5, false},
        {"not a number", InputRange::Density, nan, false},
        {"infinity", InputRange::Density, inf, false},
        {"an element of no height", InputRange::ElementDimension, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InRange(c.Range, c.Value), c.Allowed) << c.Name;
}

TEST(InputRanges, ARefusedValueIsNamedWithItsPlaceAndRange)
{
    TPlate plate;
    plate.NumberOfLinings = 1;
    plate.SideA.Thickness = 0.0125;
    plate.SideA.Density = 700;
    plate.SideA.YoungsModulus = 1e308;
    try {
        CheckPlateRanges(plate, "Plate (position 3)");
        FAIL() << "the modulus passed";
    } catch (const EngineError& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("Plate (position 3)/Material_1/YoungsModulus"), std::string::npos) << text;
        EXPECT_NE(text.find("Young's modulus 1E308 Pa lies outside the plausible range 0 to 1E12 Pa"),
                  std::string::npos)
            << text;
    }
}

// Project files: the example wall with one value replaced.
class ProjectFileRanges : public ::testing::Test {
  protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() / ("orvel_ranges_" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        std::ifstream in(std::string(ORVEL_SOURCE_DIR) + "/data/examples/gypsum_board_12mm.oxl",
                         std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        example_ = text.str();
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The example with the first element `name` that holds `was` holding `value` instead.
    fs::path WithValue(const std::string& name, const std::string& was, const std::string& value)
    {
        const std::string from = "<" + name + ">" + was + "</" + name + ">";
        std::string text = example_;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            text.replace(at, from.size(), "<" + name + ">" + value + "</" + name + ">");
        const fs::path path = folder_ / (name + ".oxl");
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    fs::path folder_;
    std::string example_;
};

TEST_F(ProjectFileRanges, AFileHoldingAnImplausibleValueIsRefusedWholeNamingIt)
{
    TProject current;
    current.Construction.Panels[0].Layers[0].Name = "kept";
    // The element, the value the example holds in it, and the value put in its place.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"NumberOfLinings", "1", "2147483647"},
        {"YoungsModulus", "2500000000", "1e308"},
        {"thickness", "0.01250", "1000"},
        {"Density", "688.0", "-5"},
        {"Height", "2.7", "0"},
        {"StudSpacing", "0.6000", "600"},
        {"IncidentAngle", "0", "4"},
        {"height", "0.0001", "1e9"},
        {"D0", "0.1000", "1e308"},
        {"RainfallRate", "0", "1e308"},
        {"Volume", "50", "1e308"},
        {"F50", "0.5", "1e308"},   // a reverberation time
        {"F50", "-50.0", "1e308"}, // a reference level
    };
    for (const auto& [element, was, value] : cases) {
        SCOPED_TRACE(element);
        const fs::path file = WithValue(element, was, value);
        try {
            const TProjectOpenResult opened = OpenProjectFile(file, current);
            ADD_FAILURE() << "opened with " << element << " = " << value;
        } catch (const EngineError& error) {
            const std::string text = error.what();
            EXPECT_NE(text.find(std::string("/") + element + ":"), std::string::npos) << text;
            EXPECT_NE(text.find("plausible range"), std::string::npos) << text;
        }
    }
    // The example itself stays within every range.
    const TProjectOpenResult opened = OpenProjectFile(WithValue("Length", "4", "4"), current);
    EXPECT_EQ(opened.Project.Construction.Partition.Length, 4);
}

} // namespace
