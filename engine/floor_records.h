#pragma once

// Records of floors, ceilings, joists and floor coverings. A floor covering is
// both a construction record and an entry of the floor-covering list.

#include "engine/construction_records.h"
#include "engine/frequency_bands.h"

#include <cstdint>
#include <string>

// The kind of base floor for which a covering's improvement holds.
enum class BaseFloor : std::uint8_t { HeavyWeight, LightWeight, All };
constexpr int BaseFloorCount = 3;

enum class OrvelDataSource : std::uint8_t { Measured, Calculated };
constexpr int OrvelDataSourceCount = 2;

// One leaf of a floor or roof.
struct TFloor {
    double Area = 0;      // plan area (m²)
    double Perimeter = 0; // m
    TMultiLayer Panel;
};

// A floor with a ceiling hung below it.
struct TFloorCeiling {
    double CavityDepth = 0;  // m
    double CavityFactor = 0; // 55/d
    TFloor Floor;
    TFloor Ceiling;
    TInfill Absorber;
};

// The whole floor/ceiling construction handed to the impact models.
struct TFloorDoublePanel {
    double FloorLength = 0;
    double FloorWidth = 0;
    TFloorCeiling FloorCeiling;
    spectrum ImpactLevel{}; // normalised impact sound pressure level of the last calculation
};

// One joist (beam) of a joisted floor.
struct TJoist {
    ShortString<45> Name;
    double Density = 0;
    double Modulus = 0;
    double Eta = 0;
    double Length = 0;
    double Width = 0; // web thickness of an I-beam
    double Depth = 0;
    double Flange = 0; // flange width of an I-beam
    double Spacing = 0;
    std::uint8_t Beam = 0;       // 0 solid rectangle, 1 I-beam, 2 treated as solid
    double FlexuralRigidity = 0; // E·I (N·m²)
    FinePoints BendingWaveSpeed{};
    bool LinkToAirgap = false;
    double SecondMoment = 0; // I (m⁴)
};

// The elastic properties of a covering and its underlay (covering first, underlay second).
struct TFloorCoverProperties {
    double Thickness = 0;
    double UnderlayThickness = 0;
    double Density = 0;
    double UnderlayDensity = 0;
    double ElasticModulus = 0;
    double UnderlayElasticModulus = 0;
    double Damping = 0;
    double UnderlayDamping = 0;
    double OrthotropicRatio = 0;
    double UnderlayOrthotropicRatio = 0;
    double PoissonsRatio = 0;
    double UnderlayPoissonsRatio = 0;
};

// One floor covering, possibly on an underlay, with the elastic properties of both.
struct TFloorCover : TFloorCoverProperties {
    ShortString<80> Name;
    ShortString<255> Notes;
    bool Custom = false;
    bool AllRegions = false;
    RegionSet Region{};
    FloorCategory Category = FloorCategory::AllFloorCategories;
    std::string Manufacturer;
    bool Underlay = false;
    BaseFloor CoverType = BaseFloor::HeavyWeight;
    OrvelDataSource Source = OrvelDataSource::Measured;
    double DynamicStiffness = 0;   // N/m³
    double ResonanceFrequency = 0; // Hz
    TFloor ReferenceFloor;
    std::int32_t Tag = 0;        // set with the properties; nothing reads it back
    spectrum DeltaL{};           // improvement in use: measured or calculated, by Source
    spectrum MeasuredDeltaL{};   // as stored in the lists
    spectrum CalculatedDeltaL{}; // as computed from the properties
    std::int32_t Colour = 0;
    std::int32_t Texture = 0;
    std::int32_t UnderlayColour = 0;
    std::int32_t UnderlayTexture = 0;
    std::uint8_t SecuritySetting = 0;
};
