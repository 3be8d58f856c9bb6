#include "databases/blank_lists.h"

#include "engine/panel_properties.h"

namespace {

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

void SetProfileDimensions(TProfile& profile)
{
    profile.RibL = 0.076;
    profile.RibH = 0.017;
    profile.RibW = 0.001;
    profile.RibV = 0.001;
}

} // namespace

void InitBlankLists(TBlankLists& blank)
{
    TPlate& material = blank.BlankMaterial;
    material.Name.clear();
    SetSheet(material.SideA, 1000, 0.01, 30000, 0.01, 0xFFFFFF);
    SetSheet(material.SideB, 1000, 0.01, 30000, 0.01, 0xFFFFFF);
    material.Sort = MatType::Isotropic;
    material.OrthoRatio = 1.0;
    material.AnisotropicRatio = 1.0;
    material.Core.Description = "";
    material.Core.Density = 40;
    material.Core.eta = 0.1;
    material.Core.E = 1.4e7;
    material.Core.PoissonsRatio = 0.3;
    material.Core.T = 0.1;
    material.Core.Colour = 0xD8E9FC;
    material.Core.Texture = 7;
    SetProfileDimensions(material.Profile);

    TPlate& glazing = blank.BlankGlazing;
    glazing.Name.clear();
    SetSheet(glazing.SideA, 2500, 0.02, 34000, 0.006, 0xFFFF00);
    SetSheet(glazing.SideB, 2500, 0.02, 34000, 0.006, 0xFFFF00);
    glazing.Sort = MatType::Isotropic;
    glazing.OrthoRatio = 1.0;
    glazing.AnisotropicRatio = 1.0;
    glazing.Core.Description = "";
    glazing.Core.Density = 1070;
    glazing.Core.E = 2.3e6;
    glazing.Core.eta = 0.11;
    glazing.Core.T = 0.0038;
    glazing.Core.PoissonsRatio = 0.3;
    glazing.Core.Colour = 0xD8E9FC;
    glazing.Core.Texture = 7;
    SetProfileDimensions(glazing.Profile);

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
    cover.Thickness = 0;
    cover.Density = 800;
    cover.UnderlayDensity = 320;
    cover.ElasticModulus = 9.0e9;
    cover.UnderlayElasticModulus = 6.0e5;
    cover.Damping = 0.01;
    cover.UnderlayDamping = 0.1;
    cover.OrthotropicRatio = 1.0;
    cover.UnderlayOrthotropicRatio = 1.0;
    cover.PoissonsRatio = 0.3;
    cover.UnderlayPoissonsRatio = 0.3;
    cover.Colour = 0x000080;
    cover.Texture = 1;
    cover.UnderlayColour = 0xFFFFFF;
    cover.UnderlayTexture = 4;
}

const TBlankLists& DefaultBlankLists()
{
    static const TBlankLists defaults = [] {
        TBlankLists blank;
        InitBlankLists(blank);
        return blank;
    }();
    return defaults;
}
