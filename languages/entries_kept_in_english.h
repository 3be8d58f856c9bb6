/*
 * Collects table entries into constant lists that name members of TInterfaceTexts but hold no
 * text, so a language's code can handle a whole group alike, for instance by giving each member
 * its English wording. Because each array is inline constexpr in a header, it has one definition
 * shared by every file that includes it. The three region lists do not overlap, and together they
 * name every region entry English sets except Hungary. FloorCoveringGroup places each covering
 * next to its underlay, e.g. Tile then Tile Underlay. It also holds progress and calculation notes
 * such as Loading and the not-active messages.
 */
#pragma once

// Lists of table entries that several languages give their English wording.

#include "languages/table_helpers.h"

// The regions German, Spanish, Polish and Swedish all keep in English.
inline constexpr TextEntry RegionNamesKeptInEnglish[] = {
    &TInterfaceTexts::txtRegionBelgium,        &TInterfaceTexts::txtRegionChile,
    &TInterfaceTexts::txtRegionHongKong,       &TInterfaceTexts::txtRegionKorea,
    &TInterfaceTexts::txtRegionTheNetherlands,
};

// Four region entries, Australia, Canada, U.K. and U.S.A, that appear in neither
// RegionNamesKeptInEnglish nor OtherRegionNames. A language can therefore treat them apart from
// those two lists. An entry added to more than one list would be handled once by each list that
// names it, so the last handling applied decides its text.
inline constexpr TextEntry EnglishSpeakingRegionNames[] = {
    &TInterfaceTexts::txtRegionAustralia,
    &TInterfaceTexts::txtRegionCanada,
    &TInterfaceTexts::txtRegionUK,
    &TInterfaceTexts::txtRegionUS,
};

// The remaining regions but Hungary.
inline constexpr TextEntry OtherRegionNames[] = {
    &TInterfaceTexts::txtRegionChina,      &TInterfaceTexts::txtRegionFrance,
    &TInterfaceTexts::txtRegionGermany,    &TInterfaceTexts::txtRegionIndia,
    &TInterfaceTexts::txtRegionItaly,      &TInterfaceTexts::txtRegionMiddleEast,
    &TInterfaceTexts::txtRegionNewZealand, &TInterfaceTexts::txtRegionPoland,
    &TInterfaceTexts::txtRegionSpain,      &TInterfaceTexts::txtRegionSweden,
};

// Names, brand names and texts never translated.
inline constexpr TextEntry UntranslatedNames[] = {
    &TInterfaceTexts::txtRainfallNoisePrediction,
    &TInterfaceTexts::txtConnDoubleMasonry,
    &TInterfaceTexts::txtConnMasonFSNFloatingFloor,
    &TInterfaceTexts::txtConnNone,
    &TInterfaceTexts::txtConnKineticsRIMSystem,
    &TInterfaceTexts::txtConnSteelSpringHanger,
    &TInterfaceTexts::txtConnResilientBattenSteelRail,
    &TInterfaceTexts::txtOrvel,
    &TInterfaceTexts::txtPlateauHeight,
    &TInterfaceTexts::txtToggleLock,
    &TInterfaceTexts::txtLaminate,
    &TInterfaceTexts::txtObsolete,
    &TInterfaceTexts::txtElement,
    &TInterfaceTexts::txtTotal,
    &TInterfaceTexts::txtItemS,
    &TInterfaceTexts::txtTitle,
    &TInterfaceTexts::txtComments,
    &TInterfaceTexts::txtCompositeTLFrequencyHz,
    &TInterfaceTexts::txtThirdOctaveBandCentreFrequencyHz,
    &TInterfaceTexts::txtCalculate2,
    &TInterfaceTexts::txtFlankingLimit,
};

// The floor coverings, their properties and the impact calculation's notes.
inline constexpr TextEntry FloorCoveringGroup[] = {
    &TInterfaceTexts::txtReduction,
    &TInterfaceTexts::txtCalculated,
    &TInterfaceTexts::txtMeasured,
    &TInterfaceTexts::txtLoading,
    &TInterfaceTexts::txtFormating,
    &TInterfaceTexts::txtProgressing,
    &TInterfaceTexts::txtPreparingOpen,
    &TInterfaceTexts::txtPreparingOrvel,
    &TInterfaceTexts::txtUpdatingRegions,
    &TInterfaceTexts::txtResonantFrequency,
    &TInterfaceTexts::txtGeneral,
    &TInterfaceTexts::txtSource,
    &TInterfaceTexts::txtAll,
    &TInterfaceTexts::txtAllFloors,
    &TInterfaceTexts::txtTile,
    &TInterfaceTexts::txtTileUnderlay,
    &TInterfaceTexts::txtScreed,
    &TInterfaceTexts::txtScreedUnderlay,
    &TInterfaceTexts::txtTimber,
    &TInterfaceTexts::txtTimberUnderlay,
    &TInterfaceTexts::txtVinyl,
    &TInterfaceTexts::txtVinylUnderlay,
    &TInterfaceTexts::txtCork,
    &TInterfaceTexts::txtCorkUnderlay,
    &TInterfaceTexts::txtRubber,
    &TInterfaceTexts::txtRubberUnderlay,
    &TInterfaceTexts::txtCarpet,
    &TInterfaceTexts::txtCarpetUnderlay,
    &TInterfaceTexts::txtFloatingFloor,
    &TInterfaceTexts::txtRaisedAccessFloor,
    &TInterfaceTexts::txtMiscellaneous,
    &TInterfaceTexts::txtFloorCoverProperties,
    &TInterfaceTexts::txtAdjustFloorCoverProperties,
    &TInterfaceTexts::txtTrue,
    &TInterfaceTexts::txtFalse,
    &TInterfaceTexts::txtNoSuchMaterial,
    &TInterfaceTexts::txtTripleImpactCalculationsMasonsFSNMounts,
    &TInterfaceTexts::txtNoteCalculationsNotActiveLightWeight,
    &TInterfaceTexts::txtNoteCalculationsNotActiveMeasuredSource,
    &TInterfaceTexts::txtNoteCalculationsNotActiveFloorType,
    &TInterfaceTexts::txtBaseFloorTypeChanging,
    &TInterfaceTexts::txtChangingBaseFloorBetweenHeavyWeight,
    &TInterfaceTexts::txtTheMaximumFloorCoverThicknessExceeded,
    &TInterfaceTexts::txtTheMaximumUnderlayThicknessExceededThickness,
    &TInterfaceTexts::txtChangeProfile,
};
