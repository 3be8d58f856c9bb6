#pragma once

// Physical properties of sheets, layers and panels: surface mass, bending and
// shear stiffness, critical and shear frequencies, loss factors, the
// dilatational resonance of sandwich sheets and plate modes. SI units.
// Loss factors include the losses through the element's edges, higher when
// the edges are damped.

#include "engine/connection_codes.h"
#include "engine/construction_records.h"

// One sheet of a material.
double SheetSurfaceMass(const TSheetMaterial& sheet);
double SheetBendingStiffness(const TSheetMaterial& sheet);
double SheetCriticalFrequency(const TSheetMaterial& sheet);
double ShearFrequency(const TSheetMaterial& sheet);
double SheetLossFactor(const TSheetMaterial& sheet, double f, bool edgeDamping);

// The product fc·m'' of any sheet of a material, and Young's modulus back from it.
double CriticalFrequencyMassProduct(double YoungsModulus, double Density);
double YoungsModulusFromCoincidence(double Density, double fcm);

// One layer (NumberOfLinings identical sheets).
double SheetThickness(const TPlate& plate);
double SkinsThickness(const TPlate& plate);
double PlateSurfaceMass(const TPlate& plate);            // all sheets of the layer
double PlateSheetBendingStiffness(const TPlate& plate);  // one sheet
double PlateBendingStiffnessStrong(const TPlate& plate); // one sheet, along the ribs
double PlateBendingStiffnessWeak(const TPlate& plate);   // one sheet, across the ribs
double PlateShearStiffness(const TPlate& plate);         // one sheet
double PlateLossFactor(const TPlate& plate, double f, bool edgeDamping);
double DilatationalResonance(const TPlate& plate);
double PlateModeFrequency(const TPlate& plate, int m, int n);
double CoreSurfaceMass(const TCoreMaterial& core);
double InfillSurfaceMass(const TInfill& infill);

// Profiled sheets and composite decks.
double TrapezoidCentroidHeight(double L, double t, double H, double W);
double CompositeDeckWidthRatio(double W, double L, double V);
double CompositeDeckStiffnessStrong(const TPlate& plate);
double CompositeDeckStiffnessWeak(const TPlate& plate);

// One panel of six layers.
double SurfaceMass(const TMultiLayer& panel);
double BendingStiffness(const TMultiLayer& panel);
double BendingStiffness1(const TMultiLayer& panel);
double BendingStiffness2(const TMultiLayer& panel);
double ShearStiffness(const TMultiLayer& panel);
double CriticalFrequency(const TMultiLayer& panel);
double CriticalFrequency1(const TMultiLayer& panel);
double CriticalFrequency2(const TMultiLayer& panel);
double PanelShearFrequency(const TMultiLayer& panel);
double ShearCorrection(const TMultiLayer& panel, double f);
double PanelLossFactor(const TMultiLayer& panel, double f, bool edgeDamping);
double PanelThickness(const TMultiLayer& panel);
// Surface mass m'', bending stiffness B and shear-wave speed cs = √(S/m'').
void PanelMassStiffness(const TMultiLayer& panel, double& m, double& B, double& cs);
double PanelDilatationalResonance(const TMultiLayer& panel);
bool IsHeavyPanel(const TMultiLayer& panel);

// Width (m) that the frame of a connection occupies in drawings and reports; the
// second form takes the number a cavity stores.
double ConnectionWidth(ConnectionCode code);
double ConnectionWidth(int code);
