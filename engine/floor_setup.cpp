/*
 * Prepares joists and floor coverings for the floor models. InitJoist and SetJoist share FillJoist
 * and differ only in the 50 mm fallback for a zero width. SetFloorCoverProperties merges new
 * properties into a covering, resets its reference slab and rebuilds the given joist as a
 * placeholder.
 */
#include "engine/floor_setup.h"

namespace {
// Name, beam kind, material and width; the width default is the caller's.
void FillJoist(TJoist& joist, double floorLength, std::string_view name, std::uint8_t beam, double density,
               double modulus, double eta, double width, double depth, double spacing)
{
    joist.Name = name;
    joist.Beam = beam;
    joist.Density = density;
    joist.Modulus = modulus;
    joist.Eta = eta;
    joist.Length = floorLength;
    // Beams 0 and 2 leave Flange as it was, and any other kind leaves both Width and Flange
    // untouched.
    switch (beam) {
    case 0:
    case 2:
        joist.Width = width;
        break;
    case 1: // standard I-beam: the width argument does not apply
        joist.Width = 0.019;
        joist.Flange = 0.0889;
        break;
    default:
        break;
    }
    joist.Depth = depth;
    joist.Spacing = spacing;
}
} // namespace

void InitJoist(TJoist& joist, double floorLength, std::string_view name, std::uint8_t beam, double density,
               double modulus, double eta, double width, double depth, double spacing)
{
    FillJoist(joist, floorLength, name, beam, density, modulus, eta, width, depth, spacing);
    // Only a zero width on a solid beam or an unknown kind reaches this, since beam 1 always gets
    // 0.019.
    if (joist.Width == 0)
        joist.Width = 0.05;
}

void SetJoist(TJoist& joist, double floorLength, std::string_view name, std::uint8_t beam, double density,
              double modulus, double eta, double width, double depth, double spacing)
{
    FillJoist(joist, floorLength, name, beam, density, modulus, eta, width, depth, spacing);
}

TFloorCoverProperties FloorCoverProperties(const TFloorCover& cover)
{
    return cover;
}

void SetCoverProperties(TFloorCover& cover, const TFloorCoverProperties& properties)
{
    // Only the base subobject is assigned; the name, spectra and other fields keep their values.
    static_cast<TFloorCoverProperties&>(cover) = properties;
}

void SetFloorCoverProperties(TFloorCover& cover, TJoist& joist, double floorLength, std::int32_t tag,
                             const TFloorCoverProperties& properties)
{
    // A ratio of zero keeps what the covering held.
    TFloorCoverProperties kept = properties;
    const TFloorCoverProperties held = FloorCoverProperties(cover);
    // For example, a Poisson's ratio of 0 over a stored 0.3 keeps 0.3. Thicknesses, densities and
    // moduli of 0 go in as given.
    for (auto ratio :
         {&TFloorCoverProperties::OrthotropicRatio, &TFloorCoverProperties::UnderlayOrthotropicRatio,
          &TFloorCoverProperties::PoissonsRatio, &TFloorCoverProperties::UnderlayPoissonsRatio})
        if (kept.*ratio == 0)
            kept.*ratio = held.*ratio;
    SetCoverProperties(cover, kept);
    cover.Tag = tag;
    // Cleared because it no longer matches the properties just set.
    cover.CalculatedDeltaL.fill(0);

    // Only the first layer's first side is set; other layers keep whatever they held.
    TPlate& slab = cover.ReferenceFloor.Panel.Layers[0];
    slab.NumberOfLinings = 1;
    slab.SideA.Density = ReferenceSlabDensity;
    slab.SideA.eta = ReferenceSlabEta;
    slab.SideA.YoungsModulus = ReferenceSlabModulus;
    slab.SideA.Thickness = ReferenceSlabThickness;

    // Passing joist.Width keeps the width, and a zero width becomes 0.05 m through InitJoist.
    InitJoist(joist, floorLength, "Placeholder", 0, 490, 4.95e9, 0.035, joist.Width, 0.2, 0.6);
}
