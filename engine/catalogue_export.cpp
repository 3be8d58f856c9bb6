/*
 * Builds the one-row catalogue spreadsheet for a construction. CatalogueElementOf gathers the
 * values from the construction's first layer and its last calculation result. CatalogueCells turns
 * these and the user's export choices into 91 typed cells in a fixed order, and CatalogueWorkbook
 * wraps the cells in spreadsheet XML, escaping every value. WriteCatalogueWorkbook checks that the
 * text parses before the file is replaced. Type and subtype texts reach the row as codes through
 * CatalogueCode, and the code tables differ from the offered item lists, so an item's index is not
 * its code.
 */
#include "engine/catalogue_export.h"

#include "engine/engine_error.h"
#include "engine/file_replace.h"
#include "engine/number_format.h"
#include "engine/panel_properties.h"

#include <pugixml.hpp>

namespace {

// The bands the row carries: 50 Hz to 5 kHz.
constexpr std::size_t FirstBand = 4;
// The band range is inclusive: the loops below write bands 4 through 24, which is 21 values per
// spectrum.
constexpr std::size_t LastBand = 24;

// Cells that are constant in every row.
constexpr std::string_view CatalogueName = "ORVEL Catalog";

std::string Integer(long long value)
{
    return std::to_string(value);
}

std::string Flag(bool value)
{
    return value ? "1" : "0";
}

// An empty choice, or a text that no code has, gives a number cell with an empty value rather than
// a code.
std::string CodeText(std::span<const std::string_view> codes, const std::string& item)
{
    const std::optional<int> code = CatalogueCode(codes, item);
    return code ? Integer(*code) : std::string();
}

} // namespace

// The index is the code. This table has entries that the item list lacks, such as "blank", so
// "Window" is item 8 but code 9.
const std::array<std::string_view, 15> CatalogueTypeCodes = {
    "Slab",   "Roof",   "Facade",      "Floating Floor", "Suspended ceiling", "Wall lining", "Wall", "Mixed facade",
    "blank",  "Window", "Blinds",      "Ventilation",    "Mix wall",          "Door",        "Absorption"};

// Entries made only of digits fill codes that have no text of their own. "Single leaf" appears
// twice, at codes 22 and 33.
const std::array<std::string_view, 43> CatalogueSubTypeCodes = {
    "0",           "Face laminated", "On gravel",    "Sandwich panel",
    "Fixed paving", "Floating paving", "Tiles",      "Face brick",
    "Continuous covering", "9",     "10",           "11",
    "12",          "13",             "14",           "Hollow Core",
    "Monolithic",  "17",             "18",           "Double wall",
    "20",          "Drywall",        "Single leaf",  "23",
    "Wood layer",  "25",             "26",           "With cavity",
    "28",          "Ceramic layer",  "30",           "Sliding",
    "32",          "Single leaf",    "Without acoustic insulation", "With acoustic insulation",
    "Non forced",  "37",             "Outdoor",      "Indoor",
    "Wall",        "Ceiling",        "Floor"};

const std::array<std::string_view, 14> CatalogueTypeItems = {
    "Slab", "Roof",         "Facade", "Floating Floor", "Suspended ceiling", "Wall lining", "Wall",
    "Mixed facade", "Window", "Blinds", "Ventilation",   "Mix wall",          "Door",        "Absorption"};

// "Face brick" and "Single leaf" each appear twice here, and both copies of each map to the same
// code.
const std::array<std::string_view, 27> CatalogueSubTypeItems = {
    "Hollow Core",  "Monolithic",    "Face laminated", "On gravel",   "Sandwich panel", "Fixed paving",
    "Floating paving", "Tiles",      "Face brick",     "Continuous covering", "Wood layer", "With cavity",
    "Ceramic layer", "Double wall",  "Drywall",        "Single leaf", "Face brick",     "Sliding",
    "Without acoustic insulation", "With acoustic insulation", "Non forced", "Single leaf", "Outdoor",
    "Indoor",       "Wall",          "Ceiling",        "Floor"};

std::optional<int> CatalogueCode(std::span<const std::string_view> codes, std::string_view item)
{
    // The countdown `code-- > 0` visits size-1 down to 0 and ends at once on an empty span.
    // Searching from the end makes a text held by several codes return the highest one.
    for (std::size_t code = codes.size(); code-- > 0;)
        if (codes[code] == item)
            return static_cast<int>(code);
    return std::nullopt;
}

// The numbers returned index the item lists, not the code tables. Type 5 (porous) and any higher
// type get no preselection.
std::optional<TCatalogueItems> PreselectedCatalogueItems(std::uint8_t constructionType)
{
    switch (constructionType) {
    case 0:
        return TCatalogueItems{6, 14}; // Wall, Drywall
    case 1:
        return TCatalogueItems{4, 25}; // Suspended ceiling, Ceiling
    case 2:
        return TCatalogueItems{1, 26}; // Roof, Floor
    case 3:
        return TCatalogueItems{1, 15}; // Roof, the first Single leaf
    case 4:
        return TCatalogueItems{8, 21}; // Window, the second Single leaf
    default:
        return std::nullopt;
    }
}

TCatalogueElement CatalogueElementOf(const TConstruction& construction, const TCalculationResult& result,
                                     const spectrum& transmissionLoss, double thickness)
{
    // Expects at least one panel holding at least one layer. The colour, loss factor and name come
    // from side A of that layer, while the critical frequency is that of the whole first panel.
    const TMultiLayer& panel = construction.Panels[0];
    const TPlate& layer = panel.Layers[0];
    TCatalogueElement element;
    element.Colour = layer.SideA.Colour;
    element.CriticalFrequency = CriticalFrequency(panel);
    element.LossFactor = layer.SideA.eta;
    element.Thickness = thickness;
    element.SurfaceMass = result.ConstructionMass;
    element.MainRating = result.RatingValue;
    element.RatingC = result.RatingC;
    element.RatingCtr = result.RatingCtr;
    element.RatingCI = result.RatingCI;
    element.TransmissionLoss = transmissionLoss;
    element.ImpactLevel = result.FloorDoublePanel.ImpactLevel;
    element.LayerName = layer.Name;
    return element;
}

// Cell order is fixed: 23 leading cells, then 42 transmission-loss cells, 21 impact cells and 5
// trailing cells, which makes 91. This matches the reservation, so the vector never reallocates.
std::vector<TCatalogueCell> CatalogueCells(const TCatalogueElement& element, const TCatalogueChoices& choices)
{
    std::vector<TCatalogueCell> cells;
    cells.reserve(CatalogueCellCount);
    auto number = [&cells](std::string value) { cells.push_back({true, std::move(value)}); };
    auto text = [&cells](std::string value) { cells.push_back({false, std::move(value)}); };
    // Converts metres to millimetres with no decimals. It is computed once because the same text
    // is written at cell 16 and again at cell 87.
    const std::string thickness = FormatFixed(element.Thickness * 1000, 4, 0);

    number(CodeText(CatalogueTypeCodes, choices.TypeText));
    text(choices.TypeText);
    number(CodeText(CatalogueSubTypeCodes, choices.SubTypeText));
    text(choices.SubTypeText);
    number("2");
    text(std::string(CatalogueName));
    // The colour is held as 0x00BBGGRR and written red first. For example, 0x00332211 gives 17, 34
    // and 51.
    number(Integer(element.Colour & 0xFF));
    number(Integer((element.Colour >> 8) & 0xFF));
    number(Integer((element.Colour >> 16) & 0xFF));
    text(choices.Descriptor);
    number(Flag(choices.Light));
    number(Flag(choices.Double));
    number(Flag(choices.Elastic));
    number(FormatFixed(element.CriticalFrequency, 4, 0));
    number(FormatGeneral(element.LossFactor, 15));
    number(thickness);
    number(FormatGeneral(element.SurfaceMass, 15));
    // Both consecutive cells take the same surface mass.
    number(FormatGeneral(element.SurfaceMass, 15));
    number(Integer(element.MainRating));
    number(Integer(element.RatingC));
    number(Integer(element.RatingCtr));
    number("0");
    // No decimals: the point and the user's separator write it alike.
    number(FormatFixed(element.RatingCI, 2, 0));
    // The transmission loss is written twice over bands 4..24, each value with one decimal.
    for (int copy = 0; copy < 2; ++copy)
        for (std::size_t band = FirstBand; band <= LastBand; ++band)
            number(FormatFixed(element.TransmissionLoss[band], 5, 1));
    for (std::size_t band = FirstBand; band <= LastBand; ++band)
        number(FormatFixed(element.ImpactLevel[band], 5, 1));
    number(thickness);
    number("0");
    number("0");
    number("10");
    text(element.LayerName);
    return cells;
}

std::string EscapeXmlText(std::string_view text)
{
    // The reservation is only a lower bound: each escaped character adds four to five bytes.
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&apos;";
            break;
        default:
            escaped += c;
            break;
        }
    }
    return escaped;
}

std::string CatalogueWorkbook(const TCatalogueElement& element, const TCatalogueChoices& choices)
{
    std::string document;
    auto line = [&document](std::string_view text) {
        document += text;
        document += '\n';
    };
    line(R"(<?xml version="1.0"?>)");
    line(R"(<?mso-application progid="Excel.Sheet"?>)");
    line(R"(<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet")");
    line(R"( xmlns:o="urn:schemas-microsoft-com:office:office")");
    line(R"( xmlns:x="urn:schemas-microsoft-com:office:excel")");
    line(R"( xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet")");
    line(R"( xmlns:html="http://www.w3.org/TR/REC-html40">)");
    line(R"(<DocumentProperties xmlns="urn:schemas-microsoft-com:office:office">)");
    line("<Version>11.5606</Version>");
    line("</DocumentProperties>");
    line(R"(<Worksheet ss:Name="Sheet1">)");
    line(R"(<Table ss:ExpandedColumnCount="256" x:FullColumns="1")");
    line(R"(x:FullRows="1" >  )");
    line("<Row>");
    // Number cells get ss:Type "Number" and all others "String". Every value is escaped, numbers
    // included.
    for (const TCatalogueCell& cell : CatalogueCells(element, choices)) {
        const std::string_view type = cell.Number ? "Number" : "String";
        line("<Cell><Data ss:Type=\"" + std::string(type) + "\">" + EscapeXmlText(cell.Value) + "</Data></Cell>");
    }
    line("</Row>");
    line("</Table>");
    line("</Worksheet>");
    line("</Workbook>");
    return document;
}

void WriteCatalogueWorkbook(const std::filesystem::path& file, const std::string& workbook)
{
    // The parse is only a check. The workbook string itself is what gets written, so the file
    // holds exactly what CatalogueWorkbook produced, and a parse failure throws before the file is
    // touched.
    pugi::xml_document parsed;
    const pugi::xml_parse_result result = parsed.load_buffer(workbook.data(), workbook.size());
    if (!result)
        throw EngineError(std::string("The catalogue could not be made: ") + result.description());
    ReplaceFileContents(file, workbook);
}
