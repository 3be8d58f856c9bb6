/*
 * Holds the metric and the imperial unit system as two constant tables and copies the chosen one
 * into the display factors, the interface labels, the default spacings and the round cavity
 * depths. SetUnitLabels and SetRoundCavityDepths each pick the table from UnitsOfMeasurement, 0
 * for metric and 1 for imperial. For any other value both return before reading a table.
 */
#include "engine/display_units.h"

#include "engine/interface_texts.h"

namespace {

// One row per unit system. Factors multiply an SI value to give the shown value, the labels are
// the unit texts, and the spacings and depths are in metres.
struct UnitSystem {
    double length, surfaceMass, density, modulus, dimension, volume, rainfallRate, velocity, thermal,
        flowResistivity;
    int thicknessDecimals;
    double studSpacing, joistSpacing;
    const char *fcTimesMass, *hzTimesMass, *surfaceMassLabel, *thicknessBracketed, *thickness, *area,
        *densityBracketed, *densityLabel, *thermalTransmittance, *coreModulus, *rainfallRateLabel,
        *velocityLabel, *modulusBracketed, *modulusLabel, *lengthLabel, *volumeLabel, *flowResistivityLabel;
    // Depths for cavities 1 and 2 (shared), 4 and 5, each a round value in its own units; 0.1016 m
    // is 4 in.
    double cavityDepth12, cavityDepth4, cavityDepth5; // m
};

// clang-format off
const UnitSystem Metric = {
    .length = 1000, .surfaceMass = 1, .density = 1, .modulus = 1, .dimension = 1, .volume = 1,
    .rainfallRate = 1, .velocity = 1, .thermal = 1, .flowResistivity = 0.001,
    .thicknessDecimals = 1, .studSpacing = 0.6, .joistSpacing = 0.45,
    .fcTimesMass = "fc.m (Hz.kg/m²)", .hzTimesMass = "(Hz.kg/m²)", .surfaceMassLabel = " kg/m²",
    .thicknessBracketed = "(mm)", .thickness = " mm ", .area = " m²", .densityBracketed = " (kg/m3)",
    .densityLabel = " kg/m3", .thermalTransmittance = " W/(m²K)", .coreModulus = "(MPa)",
    .rainfallRateLabel = "mm/hr", .velocityLabel = "m/s", .modulusBracketed = "(GPa)", .modulusLabel = "GPa",
    .lengthLabel = " m", .volumeLabel = " m3", .flowResistivityLabel = " Rayl/m",
    .cavityDepth12 = 0.1, .cavityDepth4 = 0.05, .cavityDepth5 = 0.012,
};

// A factor of 39.37 turns metres into inches, so a 0.025 m thickness shows as 0.98 at the two
// decimals this row asks for.
const UnitSystem Imperial = {
    .length = 39.37, .surfaceMass = 0.2048161, .density = 0.06242796, .modulus = 0.1450377,
    .dimension = 3.2808, .volume = 35.3147, .rainfallRate = 0.03937007874015748,
    .velocity = 3.2808333333333333, .thermal = 5.678263, .flowResistivity = 0.0015875,
    .thicknessDecimals = 2, .studSpacing = 0.4064, .joistSpacing = 0.4572,
    .fcTimesMass = "fc.m (Hz.lbs/ft2)", .hzTimesMass = "(Hz.lbs/ft2)", .surfaceMassLabel = " lb/ft2",
    .thicknessBracketed = "(in)", .thickness = " in ", .area = " ft2", .densityBracketed = " (lbs/ft3)",
    .densityLabel = " lbs/ft3", .thermalTransmittance = " BTU/hr.ft2.°F", .coreModulus = "(psi)*10^3",
    .rainfallRateLabel = "in/hr", .velocityLabel = "ft/s", .modulusBracketed = "(psi)*10^6",
    .modulusLabel = "psi*10^6", .lengthLabel = " ft", .volumeLabel = " ft3", .flowResistivityLabel = "Rayl/m",
    .cavityDepth12 = 0.1016, .cavityDepth4 = 0.0508, .cavityDepth5 = 0.0127,
};
// clang-format on

} // namespace

void SetUnitLabels(TDisplayUnits& units, TInterfaceTexts& t)
{
    // The decibel label is the same in both systems, so it is set before the unit check.
    t.txtUnitDecibel = "(dB)";
    // Any value other than 0 or 1 leaves every factor, label and default as it was.
    if (units.UnitsOfMeasurement > 1)
        return;
    const UnitSystem& u = units.UnitsOfMeasurement == 0 ? Metric : Imperial;

    units.LengthFactor = u.length;
    // The interface texts carry their own copy of the length factor, so both must be set together.
    t.UnitLengthFactor = u.length;
    units.SurfaceMassFactor = u.surfaceMass;
    units.DensityFactor = u.density;
    units.ModulusFactor = u.modulus;
    units.DimensionFactor = u.dimension;
    units.VolumeFactor = u.volume;
    units.RainfallRateFactor = u.rainfallRate;
    units.VelocityFactor = u.velocity;
    units.ThermalFactor = u.thermal;
    units.FlowResistivityFactor = u.flowResistivity;
    // Switching units also resets the default spacings: 0.6 and 0.45 m for metric, 0.4064 and
    // 0.4572 m for imperial.
    units.ThicknessDecimals = u.thicknessDecimals;
    units.DefaultStudSpacing = u.studSpacing;
    units.DefaultJoistSpacing = u.joistSpacing;

    // Every label is overwritten, so no label of the previous unit system survives a switch.
    t.txtUnitFcTimesMass = u.fcTimesMass;
    t.txtUnitHzTimesMass = u.hzTimesMass;
    t.txtUnitSurfaceMass = u.surfaceMassLabel;
    t.txtUnitThicknessBracketed = u.thicknessBracketed;
    t.txtUnitThickness = u.thickness;
    t.txtUnitArea = u.area;
    t.txtUnitDensityBracketed = u.densityBracketed;
    t.txtUnitDensity = u.densityLabel;
    t.txtUnitThermalTransmittance = u.thermalTransmittance;
    t.txtUnitCoreModulus = u.coreModulus;
    t.txtUnitRainfallRate = u.rainfallRateLabel;
    t.txtUnitVelocity = u.velocityLabel;
    t.txtUnitModulusBracketed = u.modulusBracketed;
    t.txtUnitModulus = u.modulusLabel;
    t.txtUnitLength = u.lengthLabel;
    t.txtUnitVolume = u.volumeLabel;
    t.txtUnitFlowResistivity = u.flowResistivityLabel;
}

// Round depths in the chosen units for the cavities the pages start from.
void SetRoundCavityDepths(std::array<TCavity, 8>& cavities, const TDisplayUnits& units)
{
    // Same guard as SetUnitLabels: an unknown unit system keeps the depths the cavities already
    // have.
    if (units.UnitsOfMeasurement > 1)
        return;
    const UnitSystem& u = units.UnitsOfMeasurement == 0 ? Metric : Imperial;
    // Only cavities 1, 2, 4 and 5 change; cavities 0, 3, 6 and 7 keep their depths.
    cavities[1].D = u.cavityDepth12;
    cavities[2].D = u.cavityDepth12;
    cavities[4].D = u.cavityDepth4;
    cavities[5].D = u.cavityDepth5;
}
