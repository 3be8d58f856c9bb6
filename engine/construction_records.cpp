/*
 * Fills, copies and converts the construction records declared in the header. The Set and Init
 * helpers write a record's fields from their arguments and fixed defaults. AssignPlate and
 * AssignInfill copy list entries into the construction while keeping fields that belong to the
 * target. ConvertOldMaterial spreads an older layer record over the two skins and core of a
 * TPlate.
 */
#include "engine/construction_records.h"

#include "engine/connection_codes.h"

#include <array>
#include <cstddef>

// Resets only the name, ortho ratio, linings and sort; every other field keeps its value. One
// lining leaves the layer present.
void ClearPlate(TPlate& plate)
{
    plate.Name.clear();
    plate.OrthoRatio = 1.0;
    plate.NumberOfLinings = 1;
    plate.Sort = MatType::Orthotropic;
}

void AssignPlate(TPlate& destination, const TPlate& source)
{
    // Lx and Ly belong to where the layer sits, not to the material.
    const double lx = destination.Lx;
    const double ly = destination.Ly;
    // The whole record is copied first, then the span is put back. A material chosen from a list
    // thus keeps the panel size that PlateCompliance reads from the first layer.
    destination = source;
    destination.Lx = lx;
    destination.Ly = ly;
}

void SetProfile(TProfile& profile, std::string_view name, double RibW, double RibL, double RibH, double RibV)
{
    profile.Name = name;
    profile.RibW = RibW;
    profile.RibL = RibL;
    profile.RibH = RibH;
    profile.RibV = RibV;
    // The type is Trapezoidal whatever the rib values are.
    profile.Type = MatType::Trapezoidal;
}

void SetCoreMaterial(TCoreMaterial& core, std::int32_t colour, double E, double eta, double Plateau,
                     double Density, double T)
{
    core.Colour = colour;
    core.E = E;
    core.eta = eta;
    core.Plateau = Plateau;
    core.Density = Density;
    core.T = T;
}

void SetInfill(TInfill& infill, std::string_view description, std::int32_t colour, double Thickness,
               double Density, double FlowResistivity)
{
    infill.Description = description;
    infill.Colour = colour;
    infill.Thickness = Thickness;
    infill.Density = Density;
    infill.FlowResistivity = FlowResistivity;
    // Setting an infill always marks it installed.
    infill.Installed = true;
}

// Notes, Category, Manufacturer and SecuritySetting are not copied, so the destination keeps its
// own. Installed is set whatever the source holds.
void AssignInfill(TInfill& destination, const TInfill& source)
{
    destination.Description = source.Description;
    destination.Thickness = source.Thickness;
    destination.FlowResistivity = source.FlowResistivity;
    destination.Density = source.Density;
    destination.Colour = source.Colour;
    destination.Texture = source.Texture;
    destination.Custom = source.Custom;
    destination.AllRegions = source.AllRegions;
    destination.Region = source.Region;
    destination.Installed = true;
}

void InitCavity(TCavity& cavity)
{
    // A new cavity is 0.1 m deep with connections 0.6 m apart, bridged by timber studs (code 1).
    cavity.D = 0.1;
    cavity.StudSpacing = 0.6;
    cavity.Resistance = 2700;
    SetInfill(cavity.Absorber, "Infill", 0xB7F0FF, 0.05, 36, 10000);
    cavity.ArgonFilled = false;
    cavity.Connection = static_cast<std::uint8_t>(ConnectionCode::TimberStud);
    SetCoreMaterial(cavity.Core, 0xFFFF80, 7.0e6, 0.2, 50, 40, 0.1);
}

void InitMultiLayer(TMultiLayer& panel, const TPlate& plate)
{
    panel.Layers.fill(plate);
    // Every layer gets the same plate, but only layer 0 keeps its linings; layers 1 to 5 are
    // marked absent.
    for (int i = 1; i < LayersPerPanel; ++i)
        panel.Layers[i].NumberOfLinings = 0;
}

void InitFacingMaterial(TFacingMaterial& facing, std::int32_t colour, double Thickness, double Density,
                        double FlowResistivity)
{
    facing.Description = "Facing";
    facing.Colour = colour;
    facing.Thickness = Thickness;
    facing.Density = Density;
    facing.FlowResistivity = FlowResistivity;
    // The facing counts as applied only when both density and thickness are nonzero.
    facing.Applied = Density != 0 && Thickness != 0;
}

void BuildDoublePanel(TDoublePanel& construction, const TMultiLayer& panel1, const TMultiLayer& panel2,
                      const TCavity& cavity)
{
    construction.Panel1 = panel1;
    construction.Panel2 = panel2;
    construction.Cavity = cavity;
}

void BuildTriplePanel(TTriplePanel& construction, const TMultiLayer& panel1, const TMultiLayer& panel2,
                      const TMultiLayer& panel3, const TCavity& cavity1, const TCavity& cavity2)
{
    construction.Panel1 = panel1;
    construction.Panel2 = panel2;
    construction.Panel3 = panel3;
    construction.Cavity1 = cavity1;
    construction.Cavity2 = cavity2;
}

void MatTypeText(MatType kind, std::string& text)
{
    static constexpr std::array<const char*, MatTypeCount> Names = {
        "Isotropic",          "Orthotropic",        "Elastic Core",         "InElastic Core",
        "Trapezoidal profile", "Corrugated profile", "Composite Steel Floor"};
    const auto i = static_cast<std::size_t>(kind);
    // Names is indexed by the enum value, so an index of 7 or more leaves `text` unchanged.
    if (i < Names.size())
        text = Names[i];
}

double OldMaterialThickness(const TOldMaterial& old)
{
    // A sandwich's thickness is its skins plus its core: skins of 0.0005 m on a 0.05 m core give
    // 0.051 m. Other kinds use the stored thickness.
    if (old.Sort == MatType::ElasticCore || old.Sort == MatType::InElasticCore)
        return old.SkinT1 + old.T + old.SkinT2;
    return old.thickness;
}

void ConvertOldMaterial(const TOldMaterial& old, TPlate& plate)
{
    // SideA's thickness comes from SkinT1 for every sort, not from `thickness`. Fields not written
    // here, such as Lx, Ly, NumberOfLinings and the plate's Name, keep their previous values.
    plate.SideA.Name = old.Name;
    plate.SideA.Density = old.Density;
    plate.SideA.YoungsModulus = old.YoungsModulus;
    plate.SideA.eta = old.eta;
    plate.SideA.Thickness = old.SkinT1;
    plate.SideA.Colour = old.colour;
    plate.SideA.Texture = 0;

    plate.Sort = old.Sort;
    plate.OrthoRatio = old.OrthoRatio;
    plate.Profile = old.Profile;

    plate.Core.E = old.E;
    plate.Core.eta = old.CoreEta;
    plate.Core.Density = old.CoreDensity;
    plate.Core.Plateau = old.Plateau;
    plate.Core.T = old.T;
    plate.Core.Colour = old.CoreColour;
    plate.Core.Description = "";
    plate.Core.Texture = 0;

    plate.SideB.Thickness = old.SkinT2;
    plate.SideB.Colour = old.SkinT2Colour;
    plate.SideB.Density = old.Density2;
    plate.SideB.YoungsModulus = old.YoungsModulus2;
    plate.SideB.eta = old.eta2;
}
