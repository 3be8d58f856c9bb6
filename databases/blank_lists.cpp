/*
 * Fills the default records the material lists start from: a material layer and a glazing layer,
 * each with two equal sheets and a core, plus an absorber, a profile and a floor cover.
 * DefaultBlankLists builds one set on its first call and returns that same const set to every
 * caller afterwards.
 */
#include "databases/blank_lists.h"

#include "engine/floor_setup.h"
#include "engine/panel_properties.h"

namespace {

// The modulus is derived from the density and the coincidence frequency `fcm`, not given directly.
// Poisson's ratio is fixed at 0.3 and the texture at 1.
void SetSheet(TSheetMaterial& side, double density, double eta, double fcm, double thickness,
              std::int32_t colour)
{
    side.Density = density;
    side.eta = eta;
    side.YoungsModulus = YoungsModulusFromCoincidence(density, fcm);
    side.PoissonsRatio = 0.3;
    side.Thickness = thickness;
    side.Colour = colour;
    side.Texture = 1;
}

// Every blank layer gets these same rib dimensions, whichever list it belongs to.
void SetProfileDimensions(TProfile& profile)
{
    profile.RibL = 0.076;
    profile.RibH = 0.017;
    profile.RibW = 0.001;
    profile.RibV = 0.001;
}

// The core a blank layer record starts with.
struct BlankCore {
    double Density;
    double Eta;
    double Modulus;
    double Thickness;
};

// A blank layer record: two equal sheets, a core and the lists' default profile.
void SetBlankLayer(TPlate& layer, double density, double eta, double fcm, double thickness,
                   std::int32_t colour, const BlankCore& core)
{
    // Both sides get the same sheet. The sort and both ratios are set to isotropic values, so the
    // blank starts out as a plain isotropic layer.
    layer.Name.clear();
    SetSheet(layer.SideA, density, eta, fcm, thickness, colour);
    SetSheet(layer.SideB, density, eta, fcm, thickness, colour);
    layer.Sort = MatType::Isotropic;
    layer.OrthoRatio = 1.0;
    layer.AnisotropicRatio = 1.0;
    layer.Core.Description = "";
    layer.Core.Density = core.Density;
    layer.Core.eta = core.Eta;
    layer.Core.E = core.Modulus;
    layer.Core.PoissonsRatio = 0.3;
    layer.Core.T = core.Thickness;
    layer.Core.Colour = 0xD8E9FC;
    layer.Core.Texture = 7;
    SetProfileDimensions(layer.Profile);
}

} // namespace

void InitBlankLists(TBlankLists& blank)
{
    // The braces fill BlankCore in field order: density, damping, modulus, thickness. So the
    // material's core is 40, 0.1, 1.4e7 and 0.1.
    SetBlankLayer(blank.BlankMaterial, 1000, 0.01, 30000, 0.01, 0xFFFFFF, {40, 0.1, 1.4e7, 0.1});
    SetBlankLayer(blank.BlankGlazing, 2500, 0.02, 34000, 0.006, 0xFFFF00, {1070, 0.11, 2.3e6, 0.0038});

    TInfill& absorber = blank.BlankAbsorber;
    absorber.Description.clear();
    absorber.Notes = "";
    absorber.Density = 10;
    absorber.Category = InfillCategory::FibreGlass;
    absorber.Thickness = 0.1;
    absorber.FlowResistivity = 1600;
    absorber.Colour = 0xFF00FF;
    absorber.Texture = 1;

    blank.BlankProfile.Name = "";
    blank.BlankProfile.Notes = "";
    blank.BlankProfile.Type = MatType::Isotropic;

    TFloorCover& cover = blank.BlankFloorCover;
    cover.Name = "";
    cover.Notes = "";
    cover.Category = FloorCategory::AllFloorCategories;
    cover.Underlay = false;
    cover.CoverType = BaseFloor::HeavyWeight;
    // Designated initialisers must follow the field order of the properties type, or the code does
    // not compile; fields left out get their default.
    SetCoverProperties(cover, {.Thickness = 0,
                               .UnderlayThickness = 0,
                               .Density = 800,
                               .UnderlayDensity = 320,
                               .ElasticModulus = 9.0e9,
                               .UnderlayElasticModulus = 6.0e5,
                               .Damping = 0.01,
                               .UnderlayDamping = 0.1,
                               .OrthotropicRatio = 1.0,
                               .UnderlayOrthotropicRatio = 1.0,
                               .PoissonsRatio = 0.3,
                               .UnderlayPoissonsRatio = 0.3});
    cover.Colour = 0x000080;
    cover.Texture = 1;
    cover.UnderlayColour = 0xFFFFFF;
    cover.UnderlayTexture = 4;
}

const TBlankLists& DefaultBlankLists()
{
    // A function-local static, initialised on the first call only; every later call returns the
    // same object.
    static const TBlankLists defaults = [] {
        TBlankLists blank;
        InitBlankLists(blank);
        return blank;
    }();
    return defaults;
}
