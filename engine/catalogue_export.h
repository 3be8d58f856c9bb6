#pragma once

// The catalogue row of one construction for an outside program that designs the acoustics
// of rooms and imports element catalogues as spreadsheets: an XML Spreadsheet 2003
// workbook of one worksheet holding one row of 91 cells (identification, the layer colour,
// flags, physical values, the single-number ratings, the transmission loss twice, the
// impact level and the material name). Numbers are written with the point, whatever the
// user's number format; the free texts are escaped, so any name reads back unchanged.

#include "engine/calculation_result.h"
#include "engine/construction.h"
#include "engine/frequency_bands.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The outside program's element types and subtypes: the text of each code (index = code).
extern const std::array<std::string_view, 15> CatalogueTypeCodes;
extern const std::array<std::string_view, 43> CatalogueSubTypeCodes;
// What the export window offers, in its order.
extern const std::array<std::string_view, 14> CatalogueTypeItems;
extern const std::array<std::string_view, 27> CatalogueSubTypeItems;

// The code of an offered item: the last code whose text equals it exactly ("Single leaf"
// gives 33); none for a text no code has.
std::optional<int> CatalogueCode(std::span<const std::string_view> codes, std::string_view item);

// The items preselected for a construction type (0 wall, 1 ceiling, 2 floor, 3 roof,
// 4 glazing): the type item and the subtype item; none for the other types.
struct TCatalogueItems {
    int Type;
    int SubType;
};
std::optional<TCatalogueItems> PreselectedCatalogueItems(std::uint8_t constructionType);

// What the user chooses and types in the export window.
struct TCatalogueChoices {
    std::string TypeText;    // the selected type item; empty when none is selected
    std::string SubTypeText; // the selected subtype item; empty when none is selected
    std::string Descriptor;
    bool Light = false;
    bool Double = false;
    bool Elastic = false;
};

// What the construction and its last calculation give the row.
struct TCatalogueElement {
    std::int32_t Colour = 0;      // side A of layer 1 of panel 1, 0x00BBGGRR
    double CriticalFrequency = 0; // of panel 1 (Hz)
    double LossFactor = 0;        // side A of layer 1 of panel 1
    double Thickness = 0;         // of the whole construction (m)
    double SurfaceMass = 0;       // kg/m²
    int MainRating = 0;
    int RatingC = 0;
    int RatingCtr = 0;
    double RatingCI = 0;
    spectrum TransmissionLoss{}; // airborne: a floor's is that of its construction as a ceiling
    spectrum ImpactLevel{};
    std::string LayerName; // layer 1 of panel 1
};

// The element of a construction after a calculation: `transmissionLoss` is the airborne
// transmission loss to write, `thickness` the construction's depth as last drawn (m).
TCatalogueElement CatalogueElementOf(const TConstruction& construction, const TCalculationResult& result,
                                     const spectrum& transmissionLoss, double thickness);

struct TCatalogueCell {
    bool Number = true;
    std::string Value; // as the cell holds it, before escaping
};
constexpr std::size_t CatalogueCellCount = 91;

// The 91 cells of the row. Throws EngineError for a value that is not a finite number.
std::vector<TCatalogueCell> CatalogueCells(const TCatalogueElement& element, const TCatalogueChoices& choices);

// The whole workbook as text, one line per element, every value escaped.
std::string CatalogueWorkbook(const TCatalogueElement& element, const TCatalogueChoices& choices);

// Writes a workbook whole (a temporary file renamed over `file`), after checking that it
// is well-formed XML; an error leaves an existing file as it was. Throws EngineError.
void WriteCatalogueWorkbook(const std::filesystem::path& file, const std::string& workbook);

// `text` with the five characters that XML gives a meaning written as references.
std::string EscapeXmlText(std::string_view text);
