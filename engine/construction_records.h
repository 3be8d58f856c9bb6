#pragma once

// The data model of a construction: sheet materials, cores, profiles, layers,
// panels, absorbers, cavities and the assembled double and triple
// constructions. The same records serve as database entries and as parts of
// the current construction, so each field is named after the element under
// which the files store it. Quantities are SI (m, kg/m³, Pa, rayl/m).

#include "engine/country_setting.h"
#include "engine/short_string.h"

#include <array>
#include <cstdint>
#include <string>

enum class MatType : std::uint8_t {
    Isotropic,
    Orthotropic,
    ElasticCore,
    InElasticCore,
    Trapezoidal,
    Corrugated,
    CompositeSteelFloor
};
constexpr int MatTypeCount = 7;

// A sandwich: two skins on an elastic or an inelastic core.
constexpr bool IsCored(MatType sort)
{
    return sort == MatType::ElasticCore || sort == MatType::InElasticCore;
}

enum class MaterialCategory : std::uint8_t {
    AllCategories,
    Gypsum,
    Masonry,
    Wood,
    FibreCement,
    Glazing,
    InsulatedPanel,
    ProfiledMetal,
    Other,
    GlazingLaminate,
    Underlay,
    PanelCore
};
constexpr int MaterialCategoryCount = 12;

enum class InfillCategory : std::uint8_t {
    AllInfillCategories,
    FibreGlass,
    MineralWool,
    Polyester,
    OtherInfill
};
constexpr int InfillCategoryCount = 5;

enum class FloorCategory : std::uint8_t {
    AllFloorCategories,
    Tiled,
    Screed,
    Timber,
    Vinyl,
    Cork,
    Rubber,
    Carpet,
    FloatingFloor,
    RaisedAccess,
    Miscellaneous
};
constexpr int FloorCategoryCount = 11;

enum class Units : std::uint8_t { mm, inches };

enum class CalcType : std::uint8_t {
    SinglePanelCalc,
    DoublePanelCalc,
    CeilingCalc,
    TriplePanelCalc,
    TripleCeilingCalc,
    GlazingCalc,
    PorousCalc,
    ImpactCalc,
    DoubleImpactCalc,
    TripleImpactCalc,
    RainNoiseCalc,
    DoubleRainNoiseCalc,
    TripleRainNoiseCalc
};
constexpr int CalcTypeCount = 13;

// Editing rights of a database record.
namespace Security {
constexpr std::uint8_t Editable = 0;
constexpr std::uint8_t LockedByUser = 1;
constexpr std::uint8_t ProgramProtected = 2;
} // namespace Security

// Elastic properties of a homogeneous material.
struct TSolid {
    ShortString<45> Name;
    double Density = 0;
    double eta = 0;
    double YoungsModulus = 0;
    double PoissonsRatio = 0;
};

// One side of a layer: the material with its thickness and how it is drawn.
struct TSheetMaterial : TSolid {
    double Thickness = 0;
    std::int32_t Colour = 0;
    std::int32_t Texture = 0;
};

// The core of a sandwich layer.
struct TCoreMaterial {
    ShortString<45> Description;
    double Density = 0;
    double eta = 0;
    double E = 0;
    double PoissonsRatio = 0;
    double Plateau = 0; // greatest rise of TL above the core's dilatational resonance (dB)
    double T = 0;       // core thickness (m)
    std::int32_t Colour = 0;
    std::int32_t Texture = 0;
};

// Geometry of a profiled sheet; also a record of the profiles list.
struct TProfile {
    ShortString<45> Name;
    ShortString<255> Notes;
    double RibW = 0; // rib width
    double RibL = 0; // rib pitch
    double RibH = 0; // rib height
    double RibV = 0; // valley width between ribs
    MatType Type = MatType::Isotropic;
    bool Custom = false;
    bool AllRegions = false;
    RegionSet Region{};
    std::string Manufacturer;
    std::uint8_t SecuritySetting = 0;
};

// One layer of a panel: NumberOfLinings identical sheets of one material.
// Also a record of the materials, glazing and cores lists.
struct TPlate {
    std::string Name;
    ShortString<255> Notes; // where the list's values come from
    TSheetMaterial SideA;
    TSheetMaterial SideB;             // second skin of a sandwich
    double Lx = 0;                    // panel width for its plate modes (m)
    double Ly = 0;                    // panel height for its plate modes (m)
    std::int32_t NumberOfLinings = 0; // 0: the layer is absent
    MatType Sort = MatType::Isotropic;
    TCoreMaterial Core;
    double OrthoRatio = 0;
    double AnisotropicRatio = 0;
    TProfile Profile;
    bool Custom = false;
    bool AllRegions = false;
    RegionSet Region{};
    std::string Manufacturer;
    MaterialCategory Category = MaterialCategory::AllCategories;
    std::uint8_t SecuritySetting = 0;
};

constexpr int LayersPerPanel = 6;

// One panel of up to six layers, layer 0 first.
struct TMultiLayer {
    std::array<TPlate, LayersPerPanel> Layers;
};

// A porous absorber: cavity infill, and a record of the absorbers list.
struct TInfill {
    std::string Description;
    ShortString<255> Notes;
    InfillCategory Category = InfillCategory::AllInfillCategories;
    double Thickness = 0;
    double FlowResistivity = 0; // rayl/m
    double Density = 0;
    bool Installed = false;
    std::int32_t Colour = 0;
    std::int32_t Texture = 0;
    bool Custom = false;
    bool AllRegions = false;
    RegionSet Region{};
    std::uint8_t SecuritySetting = 0;
    std::string Manufacturer;
};

// A porous facing on the construction.
struct TFacingMaterial : TInfill {
    bool Applied = false; // the facing is applied to the construction
    bool Alone = false;   // the facing is considered without the panel
};

// The gap between two panels and what bridges it.
struct TCavity {
    double D = 0;           // depth (m)
    double StudSpacing = 0; // distance between studs or other connections (m)
    double Resistance = 0;  // flow resistivity used by the double-panel model (rayl/m)
    TInfill Absorber;
    bool ArgonFilled = false;
    TCoreMaterial Core;          // a solid core or mounting filling the cavity
    std::uint8_t Connection = 0; // connection code 0..30
    std::uint8_t LeftFixing = 0;
    std::uint8_t RightFixing = 0;
    // Drawing only, not saved: the joist's section (0 solid, 1 LVL, 2 Posi Joist, 3 engineered I joist).
    std::uint8_t JoistShape = 0;
};

struct TDoublePanel {
    TMultiLayer Panel1;
    TMultiLayer Panel2;
    bool ConnectionPath = false;
    double MassAirMassResonance = 0;
    double CavityFrequency = 0;
    TCavity Cavity;
};

struct TTriplePanel {
    TMultiLayer Panel1;
    TMultiLayer Panel2;
    TMultiLayer Panel3;
    double MassAirMassResonance1 = 0;
    double MassAirMassResonance2 = 0;
    double CavityFrequency1 = 0;
    double CavityFrequency2 = 0;
    TCavity Cavity1; // between panels 1 and 2
    TCavity Cavity2; // between panels 2 and 3
    bool ConnectionPath1 = false;
    bool ConnectionPath2 = false;
};

// The size of the element and two model options.
struct TPartition {
    double Height = 0;
    double Length = 0;
    double FloorWidth = 0;
    double FloorLength = 0;
    bool SewellsCorrection = false;
    bool EdgeDamping = false;
};

// How the sound reaches the element: 0 random incidence, 1 a free field at IncidentAngle.
struct TSoundFieldSettings {
    std::uint8_t TypeOfSoundField = 0;
    double IncidentAngle = 0; // radians
};

// One layer as older project files stored it.
struct TOldMaterial {
    ShortString<45> Name;
    double Density = 0;
    double eta = 0;
    double YoungsModulus = 0;
    double thickness = 0;
    MatType Sort = MatType::Isotropic;
    TProfile Profile;
    // The older core block.
    double T = 0;
    double CoreDensity = 0;
    double E = 0;
    double CoreEta = 0;
    double Plateau = 0;
    std::int32_t CoreColour = 0;
    double SkinT1 = 0;
    double SkinT2 = 0;
    double Density2 = 0;
    double YoungsModulus2 = 0;
    double eta2 = 0;
    std::int32_t SkinT2Colour = 0;
    std::int32_t SkinT2Texture = 0;
    double OrthoRatio = 0;
    std::int32_t colour = 0;
};

struct TPanels : TOldMaterial {
    std::int32_t NumberOfLinings = 0;
};

void ClearPlate(TPlate& plate);
void AssignPlate(TPlate& destination, const TPlate& source);
void SetProfile(TProfile& profile, std::string_view name, double RibW, double RibL, double RibH, double RibV);
void SetCoreMaterial(TCoreMaterial& core, std::int32_t colour, double E, double eta, double Plateau,
                     double Density, double T);
void SetInfill(TInfill& infill, std::string_view description, std::int32_t colour, double Thickness,
               double Density, double FlowResistivity);
void AssignInfill(TInfill& destination, const TInfill& source);
void InitCavity(TCavity& cavity);
void InitMultiLayer(TMultiLayer& panel, const TPlate& plate);
void InitFacingMaterial(TFacingMaterial& facing, std::int32_t colour, double Thickness, double Density,
                        double FlowResistivity);
void BuildDoublePanel(TDoublePanel& construction, const TMultiLayer& panel1, const TMultiLayer& panel2,
                      const TCavity& cavity);
void BuildTriplePanel(TTriplePanel& construction, const TMultiLayer& panel1, const TMultiLayer& panel2,
                      const TMultiLayer& panel3, const TCavity& cavity1, const TCavity& cavity2);
// The display text of a layer kind; an unknown kind leaves `text` as it was.
void MatTypeText(MatType kind, std::string& text);
double OldMaterialThickness(const TOldMaterial& old);
void ConvertOldMaterial(const TOldMaterial& old, TPlate& plate);
