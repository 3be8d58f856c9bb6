#pragma once

// One construction: every record a project file holds of what the user built
// and the pages edit. It is a value: the main window owns one, a dialog edits a
// copy, a comparison or a batch run keeps its own, and opening a project swaps
// in a new one only when the whole file has been read.

#include "engine/construction_records.h"
#include "engine/floor_records.h"
#include "engine/frequency_bands.h"
#include "engine/job_info.h"
#include "engine/leak_models.h"
#include "engine/rain_records.h"
#include "engine/simple_room.h"

#include <array>

struct TConstruction {
    // 0..3: panels 1 to 4 of walls, ceilings, floors and roofs; 4..6: panes 1 to 3 of glazing.
    std::array<TMultiLayer, 7> Panels;
    // 0, 1: wall cavities; 2, 3: ceiling or floor cavities; 4, 5: further cavities; 6, 7: glazing gaps.
    std::array<TCavity, 8> Cavities;
    TFacingMaterial FacingMaterial;
    TPartition Partition;
    TSoundFieldSettings SoundFieldSettings;
    // Floors: the joists of the two floor cavities and the covering in use.
    std::array<TJoist, 2> Joists;
    TFloorCover CurrentFloorCover;
    // The leak of the element, with the seals and infill of its Mechel models.
    TLeakageParameters LeakageParameters;
    bool PartitionHasLeaks = false;
    TMechelApertureRecord TMechelaperture;
    TMechelSlitRecord TMechelslit;
    // Rain on roofs; the laboratory drops follow the chosen intensity.
    TRainFallParameters CurrentRainFall;
    TRainDrops LaboratoryRainDrops;
    TSimpleRoom ReceivingRoom;
    // The two reference spectra the user pastes beside a result; -50 marks a band without a value.
    spectrum UserReference1{};
    spectrum UserReference2{};
    TJobInfo CurrentJob;
};
