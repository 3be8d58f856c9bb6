// The catalogue row of a construction as an XML Spreadsheet 2003 workbook: its cells,
// the codes of the offered items, the escaping of the free texts and the writing whole.

#include "engine/catalogue_export.h"

#include "engine/engine_error.h"

#include <pugixml.hpp>

#include "tests/fixtures/point_number.h"
#include "tests/fixtures/workbook_cells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <tuple>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A single 13 mm gypsum board wall of 10 kg/m², rated Rw 30 (C −1, Ctr −3).
TConstruction GypsumWall()
{
    // Only the first layer of the first panel is set, and the rest of the construction keeps its
    // defaults. Its surface mass is 769 × 0.013 ≈ 10.0 kg/m², which cells 17 and 18 of the row
    // report as 10.
    TConstruction c;
    TPlate& board = c.Panels[0].Layers[0];
    board.Name = "Gypsum board 13 mm";
    board.NumberOfLinings = 1;
    board.SideA.Density = 769;
    board.SideA.Thickness = 0.013;
    board.SideA.YoungsModulus = 2.5e9;
    board.SideA.eta = 0.015;
    board.SideA.Colour = 0x00C08040; // red 64, green 128, blue 192
    return c;
}

// Every band is given a distinct value. Spectrum band b holds 10.25 + b and impact band b holds 80
// − b, so band 4 gives 14.25 and 76, and band 24 gives 34.25 and 56. The spectrum test reads
// exactly these values.
TCalculationResult WallResult()
{
    TCalculationResult r;
    r.State = CalculationState::Calculated;
    r.ConstructionMass = 10;
    r.RatingValue = 30;
    r.RatingC = -1;
    r.RatingCtr = -3;
    r.RatingCI = -4;
    // Both arrays are filled over the length of ResultSpectrum.
    for (std::size_t b = 0; b < r.ResultSpectrum.size(); ++b) {
        r.ResultSpectrum[b] = 10.25 + static_cast<double>(b);
        r.FloorDoublePanel.ImpactLevel[b] = 80.0 - static_cast<double>(b);
    }
    return r;
}

// The type and subtype texts are items of the offered lists, so cells 1 and 3 get their codes, 6
// and 21.
TCatalogueChoices WallChoices()
{
    TCatalogueChoices choices;
    choices.TypeText = "Wall";
    choices.SubTypeText = "Drywall";
    choices.Descriptor = "13 mm gypsum board";
    choices.Light = true;
    return choices;
}

// The same result supplies the ratings and the spectrum passed in, so the row's rating cells and
// its spectrum cells come from one value set.
TCatalogueElement WallElement()
{
    const TCalculationResult result = WallResult();
    return CatalogueElementOf(GypsumWall(), result, result.ResultSpectrum, 0.013);
}

// Cell numbers start at 1, as the row numbers them. at() throws std::out_of_range for 0 or a
// number past the end, so a short row fails the test instead of reading beyond it.
std::string Cell(const std::vector<std::string>& cells, int number)
{
    return cells.at(static_cast<std::size_t>(number - 1));
}

// Binary mode compares the file byte for byte with the string that was written, with no newline
// translation.
std::string FileText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each test gets its own folder, named by process id and test name, so concurrent runs and the two
// file tests never share a file.
struct CatalogueFile : ::testing::Test {
    CatalogueFile()
    {
        folder = fs::temp_directory_path() /
                 ("orvel-catalogue-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
    }
    ~CatalogueFile() override
    {
        // The error_code overload keeps a failed cleanup from throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    fs::path folder;
};

} // namespace

TEST(CatalogueExport, AGypsumWallRowIdentifiesItsTypeFlagsAndValues)
{
    const std::vector<std::string> cells = ReadCells(CatalogueWorkbook(WallElement(), WallChoices()));
    // The count is asserted first, so a short row stops the test here instead of at the first at()
    // that is out of range.
    ASSERT_EQ(cells.size(), CatalogueCellCount);
    const std::vector<std::pair<int, std::string>> expected = {
        {1, "6"},  {2, "Wall"},  {3, "21"},   {4, "Drywall"}, {5, "2"},   {6, "ORVEL Catalog"},
        {7, "64"}, {8, "128"},   {9, "192"},  {10, "13 mm gypsum board"},
        {11, "1"}, {12, "0"},    {13, "0"},   {15, "0.015"},  {16, "13"}, {17, "10"},
        {18, "10"}, {19, "30"},  {20, "-1"},  {21, "-3"},     {22, "0"},  {23, "-4"},
        {87, "13"}, {88, "0"},   {89, "0"},   {90, "10"},     {91, "Gypsum board 13 mm"}};
    for (const auto& [number, value] : expected)
        EXPECT_EQ(Cell(cells, number), value) << "cell " << number;
    // The critical frequency of the board: about 2.6 kHz, in whole hertz.
    const double fc = PointNumber(Cell(cells, 14));
    EXPECT_NEAR(fc, 2600, 200);
    EXPECT_EQ(Cell(cells, 14).find('.'), std::string::npos);
}

TEST(CatalogueExport, TheSpectraFillTheirBandsFrom50HzTo5kHz)
{
    // Cells 24–44, 45–65 and 66–86 are three blocks of 21 bands. 14.25 and 34.25 are exact in
    // binary, so they are true ties and round to 14.2 and 34.2.
    const std::vector<std::string> cells = ReadCells(CatalogueWorkbook(WallElement(), WallChoices()));
    // Band 4 (50 Hz) holds 14.25, band 24 (5 kHz) 34.25; one decimal, halves to even.
    EXPECT_EQ(Cell(cells, 24), "14.2");
    EXPECT_EQ(Cell(cells, 44), "34.2");
    EXPECT_EQ(Cell(cells, 45), "14.2");
    EXPECT_EQ(Cell(cells, 65), "34.2");
    // The impact block holds 80 − 4 = 76 and 80 − 24 = 56, and the row writes them with their
    // trailing ".0".
    EXPECT_EQ(Cell(cells, 66), "76.0");
    EXPECT_EQ(Cell(cells, 86), "56.0");
}

TEST(CatalogueExport, OfferedItemsTakeTheLastCodeOfTheirText)
{
    struct Case {
        bool Type;
        const char* Item;
        std::optional<int> Code;
    };
    // "Typed text" and the empty text match no offered item and get no code. The same call runs
    // over either list through the span.
    const Case cases[] = {
        {true, "Wall", 6},          {true, "Window", 9},         {true, "Absorption", 14},
        {true, "blank", 8},         {true, "Typed text", std::nullopt},
        {false, "Single leaf", 33}, {false, "Drywall", 21},      {false, "Face brick", 7},
        {false, "Hollow Core", 15}, {false, "Floor", 42},        {false, "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Item);
        const std::span<const std::string_view> codes =
            c.Type ? std::span<const std::string_view>(CatalogueTypeCodes)
                   : std::span<const std::string_view>(CatalogueSubTypeCodes);
        EXPECT_EQ(CatalogueCode(codes, c.Item), c.Code);
    }
    // Every item the window offers has a code.
    for (const std::string_view item : CatalogueTypeItems)
        EXPECT_TRUE(CatalogueCode(CatalogueTypeCodes, item)) << item;
    for (const std::string_view item : CatalogueSubTypeItems)
        EXPECT_TRUE(CatalogueCode(CatalogueSubTypeCodes, item)) << item;
}

TEST(CatalogueExport, EachConstructionTypePreselectsItsItems)
{
    // The construction type, then the type, the subtype and the subtype's code it preselects.
    const std::tuple<std::uint8_t, const char*, const char*, const char*> cases[] = {
        {0, "Wall", "Drywall", "21"},       {1, "Suspended ceiling", "Ceiling", "41"},
        {2, "Roof", "Floor", "42"},         {3, "Roof", "Single leaf", "33"},
        {4, "Window", "Single leaf", "33"},
    };
    // Each preselection is checked both as item texts and, through a full workbook, as the code
    // written to cell 3.
    for (const auto& [constructionType, type, subType, subTypeCode] : cases) {
        SCOPED_TRACE(type);
        const std::optional<TCatalogueItems> items = PreselectedCatalogueItems(constructionType);
        ASSERT_TRUE(items);
        TCatalogueChoices choices;
        choices.TypeText = std::string(CatalogueTypeItems.at(static_cast<std::size_t>(items->Type)));
        choices.SubTypeText = std::string(CatalogueSubTypeItems.at(static_cast<std::size_t>(items->SubType)));
        EXPECT_EQ(choices.TypeText, type);
        EXPECT_EQ(choices.SubTypeText, subType);
        EXPECT_EQ(Cell(ReadCells(CatalogueWorkbook(WallElement(), choices)), 3), subTypeCode);
    }
    // The roof's subtype is the first "Single leaf" of the list, glazing's the second.
    EXPECT_NE(PreselectedCatalogueItems(3)->SubType, PreselectedCatalogueItems(4)->SubType);
    // Construction type 5 has no preselection.
    EXPECT_FALSE(PreselectedCatalogueItems(5));
}

TEST(CatalogueExport, AFrequencyWithMoreDigitsThanItsFormatIsWrittenInExponentForm)
{
    TCatalogueElement element = WallElement();
    element.CriticalFrequency = 12500;
    // 12500 needs five digits and is written as 1.25E4. 2499.6 rounds to the four-digit 2500 and
    // stays plain.
    EXPECT_EQ(Cell(ReadCells(CatalogueWorkbook(element, WallChoices())), 14), "1.25E4");
    element.CriticalFrequency = 2499.6;
    EXPECT_EQ(Cell(ReadCells(CatalogueWorkbook(element, WallChoices())), 14), "2500");
}

TEST(CatalogueExport, FreeTextsWithMarkupReadBackUnchanged)
{
    TCatalogueChoices choices = WallChoices();
    choices.Descriptor = "Wall <A> & \"B\" 'C'";
    TCatalogueElement element = WallElement();
    element.LayerName = "Board <13> & co";
    // The texts hold <, >, &, " and ', so they read back equal only if the writer escaped them.
    // Unescaped markup would break the parse or shift the cell count, which the assert catches.
    const std::string workbook = CatalogueWorkbook(element, choices);
    const std::vector<std::string> cells = ReadCells(workbook);
    ASSERT_EQ(cells.size(), CatalogueCellCount);
    EXPECT_EQ(Cell(cells, 10), choices.Descriptor);
    EXPECT_EQ(Cell(cells, 91), element.LayerName);
}

TEST(CatalogueExport, AValueThatIsNoNumberMakesNoRow)
{
    TCatalogueElement element = WallElement();
    // A NaN in band 10 throws EngineError, so no workbook string is returned at all.
    element.TransmissionLoss[10] = std::nan("");
    EXPECT_THROW(CatalogueWorkbook(element, WallChoices()), EngineError);
}

TEST_F(CatalogueFile, TwoExportsInARowLeaveOneWorkbook)
{
    const fs::path file = folder / "catalogue.xml";
    const std::string workbook = CatalogueWorkbook(WallElement(), WallChoices());
    // Writing twice must replace the file, not append to it. An appended copy would show a second
    // Workbook root, or fail to load.
    WriteCatalogueWorkbook(file, workbook);
    WriteCatalogueWorkbook(file, workbook);
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(file.c_str()));
    int workbooks = 0;
    for (const pugi::xml_node node : document.children())
        workbooks += std::string(node.name()) == "Workbook";
    EXPECT_EQ(workbooks, 1);
    EXPECT_EQ(FileText(file), workbook);
}

TEST_F(CatalogueFile, AWorkbookThatCannotBeWrittenLeavesTheOldFileWhole)
{
    const fs::path file = folder / "catalogue.xml";
    WriteCatalogueWorkbook(file, CatalogueWorkbook(WallElement(), WallChoices()));
    const std::string before = FileText(file);
    // Not well-formed: refused before anything is written.
    EXPECT_THROW(WriteCatalogueWorkbook(file, "<Workbook><Row>"), EngineError);
    EXPECT_EQ(FileText(file), before);
    // A folder that does not exist.
    EXPECT_THROW(WriteCatalogueWorkbook(folder / "missing" / "catalogue.xml", before), EngineError);
    // Writing into a missing folder throws and does not create that folder.
    EXPECT_FALSE(fs::exists(folder / "missing"));
}
