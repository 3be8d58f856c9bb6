/*
 * Models the force of the standard tapping machine on a floor and the sound power the floor
 * radiates from it. ResilientCoverTransfer classifies the contact between hammer and surface,
 * ramps its stiffness and impedance across the contact resonance, and turns the complex transfer
 * into a squared force per point. TappingForce caps the bandwidth-proportional spectrum by that
 * force. BridgedFloorPower and DirectFloorPower turn the force into power through the floor's
 * mobility, loss factor and mass. FloorCeilingRadiatedPower weights the bridged part by radiation
 * efficiency and adds the direct part.
 */
#include "engine/tapping_machine.h"

#include "engine/complex_number.h"
#include "engine/engine_error.h"
#include "engine/floor_formulas.h"
#include "engine/floor_response.h"
#include "engine/number_format.h"
#include "engine/panel_properties.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace {
constexpr double Pi = std::numbers::pi;

// The contact oscillator of hammer and surface: under-critically damped
// ("UC") with a resonance, or over-critically damped ("OC").
struct ContactCase {
    bool Underdamped = true;
    double Omega0 = 0;
};

ContactCase ClassifyContact(double k, double Z, double& tau)
{
    const double ratio = k / (2.0 * Z);
    // This test is equivalent to ratio² < 2k, so the square root below has a positive argument in
    // the under-damped case and a non-negative one in the over-damped case.
    if (0.5 * k - 4.0 * Z * Z < 0)
        return {true, std::sqrt(2.0 * k - ratio * ratio)};
    const double s = ratio - std::sqrt(ratio * ratio - 2.0 * k);
    // Only the over-damped case sets tau; the under-damped case leaves the caller's value as it
    // was.
    tau = 1.0 / (Pi * s);
    return {false, s};
}

TComplex ContactTransfer(const ContactCase& contact, double K, double Z, double tau, double omega)
{
    const TComplex i = TComplex::OneI;
    const double stiffnessLessMass = K - TappingHammerMass * omega * omega;
    // The under-damped transfer adds the delayed exponential term with tau; the over-damped one
    // has only the damped denominator.
    if (contact.Underdamped)
        return 0.443 * K * (1.0 + TComplex::Exp(-tau * (i * omega + K / (2.0 * Z)))) /
               (stiffnessLessMass + i * omega * K / (2.0 * Z));
    return 0.443 * K / (stiffnessLessMass + i * TappingHammerMass * omega * K / Z);
}

// The squared force of the hammers: the smaller of the bandwidth-proportional
// spectrum (rolled off above the top layer's resonance) and the contact model.
void TappingForce(const TFloor& floor, FinePoints& out)
{
    FinePoints rolloff{};
    FinePoints contact{};
    PointBandwidthFactor(out);
    FloatingLayerRolloff(floor, rolloff);
    RunResilientCoverTransfer(floor, contact);
    // Each point takes the lower of the rolled-off spectrum and the contact model.
    for (int p = 0; p < FinePointCount; ++p)
        out[p] = std::min(out[p] * rolloff[p], contact[p]);
}
} // namespace

double CoverDampingCoefficient(double E)
{
    return 0.03 * E / (1.0 - 0.3 * 0.3);
}

double CoverDampingCoefficientScaled(double alpha, double E)
{
    return 0.03 * alpha * E / (1.0 - 0.3 * 0.3);
}

double CoverSpringStiffness(double fc, double t, double rho)
{
    return 2.3 * rho * t * t * CriticalFrequencyFromWaveSpeed(t, fc);
}

double CoverSpringStiffness2(double fc, double t, double rho)
{
    return CoverSpringStiffness(fc, t, rho);
}

TCoverContact ResilientCoverTransfer(FinePoints& out, double alpha, double fc, double t, double rho, double E)
{
    TCoverContact result;
    const double k1 = CoverDampingCoefficient(E);
    const double Z1 = CoverSpringStiffness(fc, t, rho);
    const double k2 = CoverDampingCoefficientScaled(alpha, E);
    const double Z2 = CoverSpringStiffness2(fc, t, rho);
    // Starts at 0 and is set only by an over-damped classification, so the first transfer sees
    // either the first set's tau or 0.
    double tau = 0;

    const ContactCase first = ClassifyContact(k1, Z1, tau);
    const double firstResonance = first.Omega0 / (2.0 * Pi);

    // Stiffness and impedance ramp from the first set to the second above the resonance.
    FinePoints K{};
    FinePoints Z{};
    // Example: with the first resonance at point 40, points below 40 use the first set, 40 to 42 a
    // three-quarter mix, 43 to 45 an even mix, and 46 onward the second set.
    const int ir = FrequencyToPointIndex(firstResonance);
    for (int p = 0; p < FinePointCount; ++p) {
        if (p < ir) {
            K[p] = k1;
            Z[p] = Z1;
        } else if (p <= ir + 2) {
            K[p] = (3.0 * k1 + k2) / 4.0;
            Z[p] = (3.0 * Z1 + Z2) / 4.0;
        } else if (p <= ir + 5) {
            K[p] = (k1 + k2) / 2.0;
            Z[p] = (Z1 + Z2) / 2.0;
        } else {
            K[p] = k2;
            Z[p] = Z2;
        }
    }

    std::array<TComplex, FinePointCount> H{};
    for (int p = 0; p < FinePointCount; ++p)
        H[p] = ContactTransfer(first, K[p], Z[p], tau, 2.0 * Pi * FrequencyPoints[p]);

    // From the second set's resonance point onward, the transfer is recomputed with the second
    // classification and its tau, overwriting the first.
    const ContactCase second = ClassifyContact(k2, Z2, tau);
    result.ResonanceFrequency = second.Omega0 / (2.0 * Pi);
    for (int p = FrequencyToPointIndex(result.ResonanceFrequency); p < FinePointCount; ++p)
        H[p] = ContactTransfer(second, K[p], Z[p], tau, 2.0 * Pi * FrequencyPoints[p]);

    // The damping label comes from the first classification, but the frequency comes from the
    // second.
    result.ResonanceText = (first.Underdamped ? "UC" : "OC") + FormatFixed(result.ResonanceFrequency, 4, 0);

    for (int p = 0; p < FinePointCount; ++p) {
        const double magnitude = TComplex::Abs(10.0 * H[p]);
        // The squared magnitude of ten times the transfer, scaled by frequency, gives the squared
        // force at each point.
        out[p] = 0.0577 * FrequencyPoints[p] * magnitude * magnitude / 20.0;
    }
    return result;
}

TCoverContact RunResilientCoverTransfer(const TFloor& floor, FinePoints& out)
{
    const TPlate& layer = floor.Panel.Layers[0];
    const TSheetMaterial& sheet = layer.SideA;
    // Thickness must be tested because the density below divides surface mass by it; the negated
    // tests also reject NaN.
    if (!(sheet.Thickness > 0) || !(sheet.Density > 0) || !(sheet.YoungsModulus > 0))
        throw EngineError("The top sheet of the floor has no thickness, density or stiffness: the tapping "
                          "machine's force on it cannot be calculated.");
    return ResilientCoverTransfer(out, layer.AnisotropicRatio, SheetCriticalFrequency(sheet), sheet.Thickness,
                                  SheetSurfaceMass(sheet) / sheet.Thickness, sheet.YoungsModulus);
}

void BridgedFloorPower(const TFloor& floor, const TPartition& partition, TJoist& joist, FinePoints& out,
                       double U, double S)
{
    const double fc = CriticalFrequency(floor.Panel);
    const double m = SurfaceMass(floor.Panel);
    FinePoints mobility{};
    FinePoints eta{};
    FinePoints force{};
    FloorDrivingResponse(floor, partition, joist, mobility, fc);
    FloorResponseSum(floor, partition.EdgeDamping, eta, U, S, fc);
    TappingForce(floor, force);
    for (int p = 0; p < FinePointCount; ++p)
        out[p] = force[p] * mobility[p] /
                 (m * eta[p] * partition.FloorLength * partition.FloorWidth * 2.0 * Pi * FrequencyPoints[p]);
}

void DirectFloorPower(const TFloor& floor, FinePoints& out)
{
    const double m = SurfaceMass(floor.Panel);
    TappingForce(floor, out);
    for (double& value : out)
        value = 1.2 * value * 0.4 / (m * m * 2.0 * Pi * 343.0);
}

void FloorCeilingRadiatedPower(const TFloor& floor, const TPartition& partition, TJoist& joist,
                               FinePoints& out, double U, double S)
{
    const double fc = CriticalFrequency(floor.Panel);
    FinePoints sigma{};
    FinePoints direct{};
    PanelRadiationSpectrum(floor, sigma, U, S, fc);
    // BridgedFloorPower fills out first and refreshes joist; the loop below then weights out by
    // sigma and the floor area and adds the direct part.
    BridgedFloorPower(floor, partition, joist, out, U, S);
    DirectFloorPower(floor, direct);
    const double area = partition.FloorWidth * partition.FloorLength;
    for (int p = 0; p < FinePointCount; ++p)
        out[p] = out[p] * sigma[p] * 406.392 * area * 0.4 + direct[p];
}
