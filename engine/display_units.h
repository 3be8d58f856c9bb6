#pragma once

#include "engine/construction_records.h"

#include <array>
#include <cstdint>

// Display units. Quantities are held in SI units; a window shows the SI value times
// the factor of its kind and writes back the typed value divided by it.

struct TInterfaceTexts;

// The unit system the windows show and the factors and defaults that follow from it.
// Metric until SetUnitLabels runs, so no factor is ever zero.
struct TDisplayUnits {
    std::uint8_t UnitsOfMeasurement = 0; // 0 metric, 1 imperial

    double LengthFactor = 1000; // m to displayed thickness (mm or in)
    double SurfaceMassFactor = 1;
    double DensityFactor = 1;
    double ModulusFactor = 1;
    double DimensionFactor = 1; // m to displayed room and panel dimensions (m or ft)
    double VolumeFactor = 1;
    double RainfallRateFactor = 1;
    double VelocityFactor = 1;
    double ThermalFactor = 1;
    double FlowResistivityFactor = 0.001;
    int ThicknessDecimals = 1;        // decimals of displayed thicknesses
    char DecimalSeparator = '.';      // of the user's number format, from the locale at start-up
    double DefaultStudSpacing = 0.6;  // m
    double DefaultJoistSpacing = 0.45; // m

    // m² to displayed areas (m² or ft²): the square of the dimension factor.
    double AreaFactor() const { return DimensionFactor * DimensionFactor; }
};

// Sets the factors of `units`, the unit labels of `texts` and the default dimensions for
// units.UnitsOfMeasurement. "(dB)" is set whatever the units; any value other than 0 or 1
// changes nothing else. The round cavity depths of the unit system are
// SetRoundCavityDepths'.
void SetUnitLabels(TDisplayUnits& units, TInterfaceTexts& texts);
// The depths of cavities 1, 2, 4 and 5 as round values of `units`.
void SetRoundCavityDepths(std::array<TCavity, 8>& cavities, const TDisplayUnits& units);
