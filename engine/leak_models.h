#pragma once

// Sound transmission through one leak in a wall, ceiling or glazing: a circular
// aperture or a slit, by the open-leak model of Gomperts or by the model of
// Mechel (a leak that may hold a porous infill and be closed by two mass
// seals), and the combination of the leak with the element by their areas.

#include "engine/complex_number.h"
#include "engine/construction_records.h"
#include "engine/display_units.h"
#include "engine/frequency_bands.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The Gomperts slit computes on these points; band b collects points 3b+3 to 3b+5.
constexpr int LeakFinePointCount = 87;
extern const std::array<double, LeakFinePointCount> LeakFineFrequencies;

// Which leak the element has, and the model for each kind.
constexpr std::uint8_t ApertureLeak = 0;
constexpr std::uint8_t SlitLeak = 1;
constexpr std::uint8_t GompertsModel = 0;
constexpr std::uint8_t MechelModel = 1;

// The leak of the element; lengths in metres.
struct TLeakageParameters {
    double aperturedepth = 0; // the thickness the aperture runs through
    double slitdepth = 0;
    double height = 0; // the gap of the slit
    double length = 0;
    double radius = 0;
    double mass1 = 0; // the seals' surface masses (kg/m²), kept for the project file
    double mass2 = 0;
    std::uint8_t LeakType = ApertureLeak;
    std::uint8_t ApertureModel = GompertsModel;
    std::uint8_t SlitModel = GompertsModel;
    std::uint8_t APosition = 0; // 0 middle, 1 edge, 2 corner
    std::uint8_t SPosition = 0; // 0 middle, 1 edge
    std::int32_t APositionIndex = 0;
    std::int32_t SPositionIndex = 0;
    double APositionFactor = 0;
    double SPositionFactor = 0;
    double LeakArea = 0; // m²
    double WallArea = 0; // m²
    spectrum LeakTL{};   // the leak alone (dB)
    bool LeakSealed = false;
};

// A Mechel leak: its seals, infill and the transmission loss the model fills.
struct TMechelApertureRecord {
    double Mass1 = 0; // kg/m², 0 when unsealed
    double Mass2 = 0;
    bool Sealed = false;
    TInfill Infill;
    spectrum TL{};
};

struct TMechelSlitRecord : TMechelApertureRecord {
    double Theta1 = 0; // incidence angles (rad)
    double Theta2 = 0;
    spectrum Kx{}; // wavenumber projected on the slit's plane, per band
};

// The porous infill of a Mechel leak, per band.
struct TMechelAbsorptionRecord {
    spectrum FlowParameter{}; // X = 1.18·f/σ
    std::array<TComplex, 28> Gamma{};
    std::array<TComplex, 28> Zc{};
    double Rho0c0 = 0;
    TInfill Infill;
};

// Radiation of a Mechel leak's openings, per band, and the two seal-loaded impedances.
struct TMechelImpedanceRecord {
    spectrum Resistance{};
    spectrum Reactance{};
    std::array<TComplex, 28> Zr{};
    std::array<TComplex, 28> A{};
    std::array<TComplex, 28> B{};
};

// The defaults of a leak: the five dimensions, aperture with the Gomperts models
// in the middle, both Mechel leaks unsealed with the first absorber as infill.
void InitLeakParameters(TLeakageParameters& lp, TMechelApertureRecord& aperture, TMechelSlitRecord& slit,
                        const TInfill& firstAbsorber, double radius, double aperturedepth, double length,
                        double height, double slitdepth);
// The position of the chosen leak kind taken from its dialog index.
void TakeLeakPosition(TLeakageParameters& lp);

// Fills LeakArea, WallArea and LeakTL by the model chosen for LeakType, for a
// leak in the element of `partition`; a Mechel model fills the TL of its
// record. A slit too high for the Mechel model is limited to 0.02 m and the new
// height returned for the user to be told and the slit page to show.
// Dimensions that are not positive, an infill without flow resistivity or an
// unknown leak kind or model raise EngineError.
std::optional<double> CalcLeakTL(TLeakageParameters& lp, TMechelApertureRecord& aperture,
                                 TMechelSlitRecord& slit, const TPartition& partition);
// Replaces each band of the element's TL by the area-weighted TL of element and leak.
void CombineWallAndLeakTL(const TLeakageParameters& lp, spectrum& tl);

// The model steps.
double GompertsApertureEndCorrection(double x);
void GompertsApertureTL(const TLeakageParameters& lp, spectrum& tl);
void GompertsSlitTL(const TLeakageParameters& lp, spectrum& tl);
TMechelAbsorptionRecord MechelAbsorberProperties(const TInfill& infill);
void InitMechelAperture(TLeakageParameters& lp);
TMechelImpedanceRecord MechelApertureRadiationImpedance(const TLeakageParameters& lp,
                                                        const TMechelApertureRecord& aperture);
void MechelApertureTL(const TLeakageParameters& lp, TMechelApertureRecord& aperture);
std::optional<double> InitMechelSlit(TLeakageParameters& lp, TMechelSlitRecord& slit);
TMechelImpedanceRecord MechelSlitRadiationImpedance(const TLeakageParameters& lp,
                                                    const TMechelSlitRecord& slit);
void MechelSlitTL(const TLeakageParameters& lp, TMechelSlitRecord& slit);

// Radiation resistance 1 − 2·J1(z)/z and reactance 2·H1(z)/z of a circular
// opening, z = 2·k·r (a piston in a baffle, normalised by ρc).
double MechelRadiationResistance(double z);
double MechelRadiationReactance(double z);

// The notice shown when the Mechel slit model limits the slit height.
std::string SlitHeightLimitMessage(const TDisplayUnits& units, const TInterfaceTexts& texts);
