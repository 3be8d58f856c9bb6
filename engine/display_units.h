#pragma once

#include "engine/construction_records.h"

#include <array>
#include <cstdint>

// Display units. Quantities are held in SI units; a window shows the SI value times
// the factor of its kind and writes back the typed value divided by it.

extern std::uint8_t UnitsOfMeasurement; // 0 metric, 1 imperial

extern double LengthFactor; // m to displayed thickness (mm or in)
extern double SurfaceMassFactor;
extern double DensityFactor;
extern double ModulusFactor;
extern double DimensionFactor; // m to displayed room and panel dimensions (m or ft)
extern double VolumeFactor;
extern double RainfallRateFactor;
extern double VelocityFactor;
extern double ThermalFactor;
extern double FlowResistivityFactor;
extern int ThicknessDecimals;      // decimals of displayed thicknesses
extern double DefaultStudSpacing;  // m
extern double DefaultJoistSpacing; // m

// Sets the factors, the unit labels of the interface text table and the default
// dimensions for UnitsOfMeasurement. "(dB)" is set whatever the units; any value
// other than 0 or 1 changes nothing else. The round cavity depths of the unit
// system are SetRoundCavityDepths'.
void SetUnitLabels();
// The depths of cavities 1, 2, 4 and 5 as round values of UnitsOfMeasurement.
void SetRoundCavityDepths(std::array<TCavity, 8>& cavities);
