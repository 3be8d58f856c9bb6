#include "engine/construction_state.h"

std::array<TPlate, MaterialsCapacity> Materials;
int MaterialsLast = -1;
std::array<TPlate, CoresCapacity> Cores;
int CoresLast = -1;
std::array<TPlate, GlazingsCapacity> Glazings;
int GlazingsLast = -1;
std::array<TInfill, AbsorbersCapacity> Absorbers;
int AbsorbersLast = -1;
std::array<TProfile, ProfilesCapacity> Profiles;
int ProfilesLast = -1;
std::array<TFloorCover, FloorCoversCapacity> FloorCovers;
int FloorCoversLast = -1;

std::array<TMultiLayer, 7> Panels;
std::array<TCavity, 8> Cavities;
TFacingMaterial FacingMaterial;
std::array<TDoublePanel, 2> DoublePanels;
std::array<TTriplePanel, 3> TriplePanels;
TPartition Partition;
std::array<TPanels, 10> OldPanels;
CalcType CalculationType = CalcType::SinglePanelCalc;
bool UseLamWindle = false;
std::uint8_t EvaluationStandard = 0;
TSoundFieldSettings SoundFieldSettings;
spectrum UserReference1{};
spectrum UserReference2{};

TFloorDoublePanel FloorDoublePanel;
TFloorCover CurrentFloorCover;
std::array<TJoist, 2> Joists;
