#include "engine/input_ranges.h"

#include "engine/number_format.h"
#include "engine/xml_helpers.h"

#include <cmath>

namespace {

std::string Number(double value)
{
    return FormatGeneral(value, 6, '.');
}

std::string WithUnit(const std::string& number, std::string_view unit)
{
    return unit.empty() ? number : number + " " + std::string(unit);
}

std::string Path(std::string_view where, std::string_view name)
{
    std::string path(where);
    path += '/';
    path += name;
    return path;
}

} // namespace

bool InRange(const TInputRange& range, double value)
{
    if (!std::isfinite(value) || value > range.Highest)
        return false;
    return range.LowestAllowed ? value >= range.Lowest : value > range.Lowest;
}

std::string OutOfRangeText(const TInputRange& range, double value)
{
    const std::string shown =
        std::isfinite(value) ? Number(value) : std::string("a value that is not finite");
    std::string text(range.Name);
    text += " " + WithUnit(shown, std::isfinite(value) ? range.Unit : std::string_view());
    text += " lies outside the plausible range ";
    text += range.LowestAllowed ? "" : "above ";
    text += Number(range.Lowest) + (range.LowestAllowed ? " to " : " up to ");
    text += WithUnit(Number(range.Highest), range.Unit);
    return text;
}

void CheckRange(const TInputRange& range, double value, std::string_view where)
{
    if (!InRange(range, value))
        ThrowFormatError(where, OutOfRangeText(range, value));
}

void CheckSheetRanges(const TSheetMaterial& sheet, std::string_view where)
{
    CheckRange(InputRange::Thickness, sheet.Thickness, Path(where, "thickness"));
    CheckRange(InputRange::Density, sheet.Density, Path(where, "Density"));
    CheckRange(InputRange::YoungsModulus, sheet.YoungsModulus, Path(where, "YoungsModulus"));
    CheckRange(InputRange::LossFactor, sheet.eta, Path(where, "eta"));
    CheckRange(InputRange::PoissonsRatio, sheet.PoissonsRatio, Path(where, "PoissonsRatio"));
}

void CheckCoreRanges(const TCoreMaterial& core, std::string_view where)
{
    CheckRange(InputRange::Thickness, core.T, Path(where, "T"));
    CheckRange(InputRange::Density, core.Density, Path(where, "Density"));
    CheckRange(InputRange::YoungsModulus, core.E, Path(where, "E"));
    CheckRange(InputRange::LossFactor, core.eta, Path(where, "eta"));
    CheckRange(InputRange::PoissonsRatio, core.PoissonsRatio, Path(where, "PoissonsRatio"));
}

void CheckProfileRanges(const TProfile& profile, std::string_view where)
{
    CheckRange(InputRange::ProfileDimension, profile.RibL, Path(where, "RibL"));
    CheckRange(InputRange::ProfileDimension, profile.RibH, Path(where, "RibH"));
    CheckRange(InputRange::ProfileDimension, profile.RibW, Path(where, "RibW"));
    CheckRange(InputRange::ProfileDimension, profile.RibV, Path(where, "RibV"));
}

void CheckPlateRanges(const TPlate& plate, std::string_view where)
{
    CheckRange(InputRange::Linings, plate.NumberOfLinings, Path(where, "NumberOfLinings"));
    CheckSheetRanges(plate.SideA, Path(where, "Material_1"));
    CheckSheetRanges(plate.SideB, Path(where, "Material_2"));
    CheckCoreRanges(plate.Core, Path(where, "Core"));
    CheckProfileRanges(plate.Profile, Path(where, "Profile"));
}

void CheckAbsorberRanges(const TInfill& absorber, std::string_view where)
{
    CheckRange(InputRange::Thickness, absorber.Thickness, Path(where, "Thickness"));
    CheckRange(InputRange::AbsorberDensity, absorber.Density, Path(where, "Density"));
    CheckRange(InputRange::FlowResistivity, absorber.FlowResistivity, Path(where, "FlowResistivity"));
}

void CheckCavityRanges(const TCavity& cavity, std::string_view where)
{
    CheckAbsorberRanges(cavity.Absorber, Path(where, "Absorber"));
    CheckCoreRanges(cavity.Core, Path(where, "Absorber/Core"));
    CheckRange(InputRange::AirGap, cavity.D, Path(where, "D"));
    CheckRange(InputRange::StudSpacing, cavity.StudSpacing, Path(where, "StudSpacing"));
    CheckRange(InputRange::FlowResistivity, cavity.Resistance, Path(where, "Resistance"));
}

void CheckPartitionRanges(const TPartition& partition, std::string_view where)
{
    CheckRange(InputRange::ElementDimension, partition.Height, Path(where, "Height"));
    CheckRange(InputRange::ElementDimension, partition.Length, Path(where, "Length"));
    CheckRange(InputRange::ElementDimension, partition.FloorWidth, Path(where, "FloorWidth"));
    CheckRange(InputRange::ElementDimension, partition.FloorLength, Path(where, "FloorLength"));
}

void CheckJoistRanges(const TJoist& joist, std::string_view where)
{
    CheckRange(InputRange::Density, joist.Density, Path(where, "Density"));
    CheckRange(InputRange::YoungsModulus, joist.Modulus, Path(where, "Modulus"));
    CheckRange(InputRange::LossFactor, joist.Eta, Path(where, "Eta"));
    CheckRange(InputRange::JoistDimension, joist.Width, Path(where, "Width"));
    CheckRange(InputRange::JoistDimension, joist.Depth, Path(where, "Depth"));
    CheckRange(InputRange::JoistDimension, joist.Spacing, Path(where, "Spacing"));
    CheckRange(InputRange::JoistDimension, joist.Flange, Path(where, "Flange"));
}

void CheckFloorCoverRanges(const TFloorCover& cover, std::string_view where)
{
    CheckRange(InputRange::Thickness, cover.Thickness, Path(where, "Thickness"));
    CheckRange(InputRange::Density, cover.Density, Path(where, "Density"));
    CheckRange(InputRange::Thickness, cover.UnderlayThickness, Path(where, "UnderLayThickness"));
    CheckRange(InputRange::Density, cover.UnderlayDensity, Path(where, "UnderlayDensity"));
    CheckRange(InputRange::YoungsModulus, cover.ElasticModulus, Path(where, "ElasticModulus"));
    CheckRange(InputRange::YoungsModulus, cover.UnderlayElasticModulus,
               Path(where, "UnderlayElasticModulus"));
    CheckRange(InputRange::LossFactor, cover.Damping, Path(where, "Damping"));
    CheckRange(InputRange::LossFactor, cover.UnderlayDamping, Path(where, "UnderlayDamping"));
    CheckRange(InputRange::PoissonsRatio, cover.PoissonsRatio, Path(where, "PoissonsRatio"));
    CheckRange(InputRange::PoissonsRatio, cover.UnderlayPoissonsRatio, Path(where, "UnderlayPoissonsRatio"));
}

void CheckLeakRanges(const TLeakageParameters& leak, std::string_view where)
{
    CheckRange(InputRange::LeakDimension, leak.aperturedepth, Path(where, "aperturedepth"));
    CheckRange(InputRange::LeakDimension, leak.slitdepth, Path(where, "slitdepth"));
    CheckRange(InputRange::LeakDimension, leak.height, Path(where, "height"));
    CheckRange(InputRange::LeakDimension, leak.length, Path(where, "length"));
    CheckRange(InputRange::LeakDimension, leak.radius, Path(where, "radius"));
    CheckRange(InputRange::SealMass, leak.mass1, Path(where, "mass1"));
    CheckRange(InputRange::SealMass, leak.mass2, Path(where, "mass2"));
}
