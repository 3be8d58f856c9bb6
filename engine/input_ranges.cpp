/*
 * Checks input values against the ranges of the header and words the refusal. InRange decides
 * whether a value passes, OutOfRangeText builds the message, and CheckRange raises the error
 * through ThrowFormatError with the value's path. Each Check*Ranges function walks one record
 * field by field. It builds each field's path with ChildPath from the record's path, and it passes
 * nested records on to the matching record check. The first field out of range throws, so the
 * remaining fields are not checked.
 */
#include "engine/input_ranges.h"

#include "engine/number_format.h"
#include "engine/xml_helpers.h"

#include <cmath>

namespace {

// Numbers are written to six significant digits, with the separator the caller chooses.
std::string Number(double value, char decimalSeparator)
{
    return FormatGeneral(value, 6, decimalSeparator);
}

// A value without a unit, such as a loss factor or Poisson's ratio, gets no trailing blank.
std::string WithUnit(const std::string& number, std::string_view unit)
{
    return unit.empty() ? number : number + " " + std::string(unit);
}

} // namespace

bool InRange(const TInputRange& range, double value)
{
    // NaN and infinities fail isfinite. The upper end of every range is inclusive.
    if (!std::isfinite(value) || value > range.Highest)
        return false;
    // LowestAllowed chooses between a closed and an open lower end. ElementDimension, for example,
    // refuses 0 but accepts 0.001.
    return range.LowestAllowed ? value >= range.Lowest : value > range.Lowest;
}

std::string OutOfRangeText(const TInputRange& range, double value, char decimalSeparator)
{
    // A non-finite value is written out as words, and its unit is left off because there is no
    // number to qualify.
    const std::string shown =
        std::isfinite(value) ? Number(value, decimalSeparator) : std::string("a value that is not finite");
    std::string text(range.Name);
    text += " " + WithUnit(shown, std::isfinite(value) ? range.Unit : std::string_view());
    text += " lies outside the plausible range ";
    // An open range reads, for example, "element dimension 0 m lies outside the plausible range
    // above 0 up to 100 m". A closed range reads "… range 0 to 1" for a loss factor, with the
    // numbers as FormatGeneral writes them.
    text += range.LowestAllowed ? "" : "above ";
    text += Number(range.Lowest, decimalSeparator) + (range.LowestAllowed ? " to " : " up to ");
    text += WithUnit(Number(range.Highest, decimalSeparator), range.Unit);
    return text;
}

void CheckRange(const TInputRange& range, double value, std::string_view where)
{
    // No separator is passed here, so file messages always use '.'.
    if (!InRange(range, value))
        ThrowFormatError(where, OutOfRangeText(range, value));
}

void CheckSheetRanges(const TSheetMaterial& sheet, std::string_view where)
{
    // The names given to ChildPath are the file's element names, spelled as the file holds them.
    // Changing one changes the path a message shows.
    CheckRange(InputRange::Thickness, sheet.Thickness, ChildPath(where, "thickness"));
    CheckRange(InputRange::Density, sheet.Density, ChildPath(where, "Density"));
    CheckRange(InputRange::YoungsModulus, sheet.YoungsModulus, ChildPath(where, "YoungsModulus"));
    CheckRange(InputRange::LossFactor, sheet.eta, ChildPath(where, "eta"));
    CheckRange(InputRange::PoissonsRatio, sheet.PoissonsRatio, ChildPath(where, "PoissonsRatio"));
}

void CheckCoreRanges(const TCoreMaterial& core, std::string_view where)
{
    CheckRange(InputRange::Thickness, core.T, ChildPath(where, "T"));
    CheckRange(InputRange::Density, core.Density, ChildPath(where, "Density"));
    CheckRange(InputRange::YoungsModulus, core.E, ChildPath(where, "E"));
    CheckRange(InputRange::LossFactor, core.eta, ChildPath(where, "eta"));
    CheckRange(InputRange::PoissonsRatio, core.PoissonsRatio, ChildPath(where, "PoissonsRatio"));
}

void CheckProfileRanges(const TProfile& profile, std::string_view where)
{
    CheckRange(InputRange::ProfileDimension, profile.RibL, ChildPath(where, "RibL"));
    CheckRange(InputRange::ProfileDimension, profile.RibH, ChildPath(where, "RibH"));
    CheckRange(InputRange::ProfileDimension, profile.RibW, ChildPath(where, "RibW"));
    CheckRange(InputRange::ProfileDimension, profile.RibV, ChildPath(where, "RibV"));
}

void CheckPlateRanges(const TPlate& plate, std::string_view where)
{
    // The count is compared as a double against 0 to 20.
    CheckRange(InputRange::Linings, plate.NumberOfLinings, ChildPath(where, "NumberOfLinings"));
    CheckSheetRanges(plate.SideA, ChildPath(where, "Material_1"));
    CheckSheetRanges(plate.SideB, ChildPath(where, "Material_2"));
    CheckCoreRanges(plate.Core, ChildPath(where, "Core"));
    CheckProfileRanges(plate.Profile, ChildPath(where, "Profile"));
}

void CheckAbsorberRanges(const TInfill& absorber, std::string_view where)
{
    CheckRange(InputRange::Thickness, absorber.Thickness, ChildPath(where, "Thickness"));
    CheckRange(InputRange::AbsorberDensity, absorber.Density, ChildPath(where, "Density"));
    CheckRange(InputRange::FlowResistivity, absorber.FlowResistivity, ChildPath(where, "FlowResistivity"));
}

void CheckCavityRanges(const TCavity& cavity, std::string_view where)
{
    CheckAbsorberRanges(cavity.Absorber, ChildPath(where, "Absorber"));
    // The cavity's core is reported under the absorber's path, as "Absorber/Core".
    CheckCoreRanges(cavity.Core, ChildPath(where, "Absorber/Core"));
    CheckRange(InputRange::AirGap, cavity.D, ChildPath(where, "D"));
    CheckRange(InputRange::StudSpacing, cavity.StudSpacing, ChildPath(where, "StudSpacing"));
    // Resistance is held to the flow resistivity range, from 0 to 1e6 Pa·s/m².
    CheckRange(InputRange::FlowResistivity, cavity.Resistance, ChildPath(where, "Resistance"));
}

void CheckPartitionRanges(const TPartition& partition, std::string_view where)
{
    // ElementDimension excludes zero, so each of these four sizes must lie above 0 and no higher
    // than 100 m. A zero wall height or length would otherwise reach the leak combination as a
    // zero wall area.
    CheckRange(InputRange::ElementDimension, partition.Height, ChildPath(where, "Height"));
    CheckRange(InputRange::ElementDimension, partition.Length, ChildPath(where, "Length"));
    CheckRange(InputRange::ElementDimension, partition.FloorWidth, ChildPath(where, "FloorWidth"));
    CheckRange(InputRange::ElementDimension, partition.FloorLength, ChildPath(where, "FloorLength"));
}

void CheckJoistRanges(const TJoist& joist, std::string_view where)
{
    // File ranges admit zero here, including a zero joist spacing.
    CheckRange(InputRange::Density, joist.Density, ChildPath(where, "Density"));
    CheckRange(InputRange::YoungsModulus, joist.Modulus, ChildPath(where, "Modulus"));
    CheckRange(InputRange::LossFactor, joist.Eta, ChildPath(where, "Eta"));
    CheckRange(InputRange::JoistDimension, joist.Width, ChildPath(where, "Width"));
    CheckRange(InputRange::JoistDimension, joist.Depth, ChildPath(where, "Depth"));
    CheckRange(InputRange::JoistDimension, joist.Spacing, ChildPath(where, "Spacing"));
    CheckRange(InputRange::JoistDimension, joist.Flange, ChildPath(where, "Flange"));
}

void CheckFloorCoverRanges(const TFloorCover& cover, std::string_view where)
{
    CheckRange(InputRange::Thickness, cover.Thickness, ChildPath(where, "Thickness"));
    CheckRange(InputRange::Density, cover.Density, ChildPath(where, "Density"));
    CheckRange(InputRange::Thickness, cover.UnderlayThickness, ChildPath(where, "UnderLayThickness"));
    CheckRange(InputRange::Density, cover.UnderlayDensity, ChildPath(where, "UnderlayDensity"));
    // The covering and its underlay share the sheet ranges for modulus, damping and Poisson's
    // ratio.
    CheckRange(InputRange::YoungsModulus, cover.ElasticModulus, ChildPath(where, "ElasticModulus"));
    CheckRange(InputRange::YoungsModulus, cover.UnderlayElasticModulus,
               ChildPath(where, "UnderlayElasticModulus"));
    CheckRange(InputRange::LossFactor, cover.Damping, ChildPath(where, "Damping"));
    CheckRange(InputRange::LossFactor, cover.UnderlayDamping, ChildPath(where, "UnderlayDamping"));
    CheckRange(InputRange::PoissonsRatio, cover.PoissonsRatio, ChildPath(where, "PoissonsRatio"));
    CheckRange(InputRange::PoissonsRatio, cover.UnderlayPoissonsRatio,
               ChildPath(where, "UnderlayPoissonsRatio"));
}

void CheckLeakRanges(const TLeakageParameters& leak, std::string_view where)
{
    // The leak dimensions may be zero in a file. CalcLeakTL separately requires the dimensions of
    // the leak kind in use to be above zero.
    CheckRange(InputRange::LeakDimension, leak.aperturedepth, ChildPath(where, "aperturedepth"));
    CheckRange(InputRange::LeakDimension, leak.slitdepth, ChildPath(where, "slitdepth"));
    CheckRange(InputRange::LeakDimension, leak.height, ChildPath(where, "height"));
    CheckRange(InputRange::LeakDimension, leak.length, ChildPath(where, "length"));
    CheckRange(InputRange::LeakDimension, leak.radius, ChildPath(where, "radius"));
    // Both seal masses range from 0 to 10000 kg/m².
    CheckRange(InputRange::SealMass, leak.mass1, ChildPath(where, "mass1"));
    CheckRange(InputRange::SealMass, leak.mass2, ChildPath(where, "mass2"));
}
