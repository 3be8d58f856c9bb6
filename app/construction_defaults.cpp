/*
 * Fills a construction's records with the values a new window starts from, and resets or copies
 * its leak state. SetStartConstruction sets the partition, joists, room, cavities, panels, facing,
 * leak and rain in turn. ResetLeak rebuilds only the leak and its two Mechel records.
 * TakeLeakSeals copies the three seal fields of the saved leak into both Mechel records, so it
 * belongs after a project's leak has been read.
 */
#include "app/construction_defaults.h"

#include "engine/default_cavities.h"
#include "engine/leak_models.h"
#include "engine/rain_records.h"
#include "engine/simple_room.h"

void SetStartConstruction(TConstruction& construction, const TPlate& firstMaterial,
                          const TPlate& firstGlazing, const TInfill& firstAbsorber)
{
    TConstruction& c = construction;
    c.Partition.Height = 2.7;
    c.Partition.Length = 4.0;
    c.Partition.FloorWidth = 2.4;
    c.Partition.FloorLength = 2.4;
    c.Partition.EdgeDamping = true;

    // Every joist gets the same timber values, and its length follows the floor length, 2.4 m.
    for (TJoist& joist : c.Joists) {
        joist.Density = 490;
        joist.Modulus = 4.95e9;
        joist.Eta = 0.035;
        joist.Length = c.Partition.FloorLength;
        joist.Width = 0.05;
        joist.Depth = 0.25;
        joist.Spacing = 0.45;
        joist.LinkToAirgap = true;
    }
    InitSimpleRoom(c.ReceivingRoom, 50, 0.5);

    SetDefaultCavities(c.Cavities, firstAbsorber);
    // This must follow SetDefaultCavities, which would otherwise overwrite cavity 6's depth.
    c.Cavities[6].D = 0.012;

    // Panels 0 to 3 are of the first material and 4 to 6 of the first glazing; GenerateDescription
    // reads the panes as Panels[4 + index].
    for (std::size_t p = 0; p < 4; ++p)
        InitMultiLayer(c.Panels[p], firstMaterial);
    for (std::size_t p = 4; p < 7; ++p)
        InitMultiLayer(c.Panels[p], firstGlazing);
    InitFacingMaterial(c.FacingMaterial, 1, 0.05, 1, 5000);

    // Leaks: a small aperture and a slit along the element, neither applied.
    InitLeakParameters(c.LeakageParameters, c.TMechelaperture, c.TMechelslit, firstAbsorber, 0.0001, 0.05,
                       4.7, 0.0001, 0.05);
    // Rain: natural rain on the laboratory's area; the output kind comes from the settings.
    InitRainFallParameters(c.CurrentRainFall);
    c.CurrentRainFall.TypeOfRain = NaturalRain;
    c.CurrentRainFall.RainAreaChoice = 0;
}

void ResetLeak(TConstruction& construction, const TInfill& firstAbsorber)
{
    TLeakageParameters& leak = construction.LeakageParameters;
    // These are the start values except the second and last numbers, 0.01 here where the start
    // uses 0.05.
    InitLeakParameters(leak, construction.TMechelaperture, construction.TMechelslit, firstAbsorber, 0.0001,
                       0.01, 4.7, 0.0001, 0.01);
    leak.LeakType = ApertureLeak;
    leak.ApertureModel = GompertsModel;
    leak.SlitModel = GompertsModel;
    leak.LeakSealed = false;
    leak.mass1 = 0;
    leak.mass2 = 0;
    // Both Mechel records get the same unsealed, massless state and the first absorber as infill.
    TMechelApertureRecord* mechelLeaks[] = {&construction.TMechelaperture, &construction.TMechelslit};
    for (TMechelApertureRecord* mechel : mechelLeaks) {
        mechel->Sealed = false;
        mechel->Mass1 = 0;
        mechel->Mass2 = 0;
        mechel->Infill = firstAbsorber;
    }
}

void TakeLeakSeals(TConstruction& construction)
{
    const TLeakageParameters& leak = construction.LeakageParameters;
    TMechelApertureRecord* mechelLeaks[] = {&construction.TMechelaperture, &construction.TMechelslit};
    // The aperture and the slit receive identical seals, since the leak record holds only one set.
    for (TMechelApertureRecord* mechel : mechelLeaks) {
        mechel->Sealed = leak.LeakSealed;
        mechel->Mass1 = leak.mass1;
        mechel->Mass2 = leak.mass2;
    }
}
