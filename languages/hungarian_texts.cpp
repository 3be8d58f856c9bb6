/*
 * Writes the Hungarian words into an interface text table that a complete language has already
 * filled. A table of member-pointer and text pairs supplies the fixed vocabulary.
 * SetHungarianTableTexts applies that table first, then builds the panel names and report texts,
 * some of which embed titles the table has just written. Last, it sets a handful of entries
 * directly. Entries named nowhere in this file are left as they were on entry.
 */
#include "languages/hungarian_texts.h"

#include "languages/table_helpers.h"

#include <string>

namespace {

using T = TInterfaceTexts;

// The construction vocabulary Hungarian translates.
// clang-format off
const TextLiteral Literals[] = {
    {&T::txtSystemDescription, "Szerkezet leírása"},
    {&T::txtPanelSize, "Panelméret "},
    {&T::txtThickness, "Vastagság "},
    {&T::txtNumberLinings, "Rétegek száma"},
    {&T::txtSoundInsulationPrediction, "Hangszigetelés-számítás"},
    {&T::txtImpactSoundPrediction, "Lépészaj-számítás"},
    {&T::txtRainfallNoisePrediction, "Esőhang-számítás"},
    {&T::txtTransmissionLossDB, "Beiktatási veszteség (dB)"},
    {&T::txtSoundReductionIndexDB, "Léghanggátlási szám (dB)"},
    {&T::txtInfill, "Kitöltés"},
    {&T::txtRoomVolume, "Helyiség térfogata"},
    {&T::txtReveberationTime, "Utózengési idő"},
    {&T::txtFlat, "Sík"},
    {&T::txtCorrugations, "Hullámosítás"},
    {&T::txtTrapezoidal, "Trapéz"},
    {&T::txtMassAirMass, "Tömeg-levegő-tömeg "},
    {&T::txtMassAirMassResonantFrequency, "Tömeg-levegő-tömeg rezonanciafrekvencia"},
    {&T::txtLayer, "Réteg "},
    {&T::txtCavity, "Üreg"},
    {&T::txtStuds, "vázelemek"},
    {&T::txtIncidentAngleDeg, "Beesési szög °"},
    {&T::txtMaterialProperties, "Anyagjellemzők"},
    {&T::txtProperties, "Tulajdonságok"},
    {&T::txtStudSpacing, "Vázelemek távolsága"},
    {&T::txtAirgap, "Légrés"},
    {&T::txtSide, "A oldal"},
    {&T::txtCore, "Mag"},
    {&T::txtSideB, "B oldal"},
    {&T::txtMaterialType, "Anyagtípus "},
    {&T::txtVersion, "Verzió "},
    {&T::txtUnitFlowResistivity, " Rayl/m"},
    {&T::txtFrequency, "Frekvencia"},
    {&T::txtCoreType, "Mag típusa"},
    {&T::txtPoissonsRatio, "Poisson-tényező"},
    {&T::txtOrthotropicRatio, "Ortotrópia-arány"},
    {&T::txtConnTimberStud, "Fa vázszerkezet"},
    {&T::txtConnStaggeredStud, "Eltolt vázelemek"},
    {&T::txtConnTimberStudResilRail, "Fa vázszerkezet + rugalmas sín"},
    {&T::txtConnSteelStud, "Acél vázszerkezet"},
    {&T::txtConnStaggeredSteelStud, "Eltolt acél vázelemek"},
    {&T::txtConnSteelStudResilRail, "Acél vázszerkezet + rugalmas sín"},
    {&T::txtConnPointConnections, "Pontszerű kapcsolatok"},
    {&T::txtConnDoubleTimberStud, "Kettős fa vázszerkezet"},
    {&T::txtConnDoubleSteelStud, "Kettős acél vázszerkezet"},
    {&T::txtConnRubberIsolationClipTimber, "Gumi rezgéscsillapító, fa vázelem"},
    {&T::txtConnRubberIsolationClipSteel, "Gumi rezgéscsillapító, acél vázelem"},
    {&T::txtConnAcousticStud, "Akusztikai vázelem"},
    {&T::txtConnSolidJoistTimberTwinaplate, "Tömör gerendák (fa/Twinaplate)"},
    {&T::txtConnSuspendedLightSteelGrid, "Függesztett könnyű acélrács"},
    {&T::txtConnRubberIsolationClip, "Gumi rezgéscsillapító"},
    {&T::txtConnSeparateJoists, "Különálló gerendák"},
    {&T::txtOverallWidth, "Teljes szélesség"},
    {&T::txtOverallDepth, "Teljes mélység"},
    {&T::txtConnZGirt, "Z-profil"},
    {&T::txtConnKineticsRIMSystem, "Kinetics RIM rendszer"},
    {&T::txtConnSteelSpringHanger, "Acél rugós függesztő"},
    {&T::txtConnResilientBattenSteelRail, "Rugalmas léc és acélsín"},
    {&T::txtConnPolystyreneCushion, "Polisztirol alátét"},
    {&T::txtConnButterflyTie, "Pillangó falkötő"},
    {&T::txtConnCHStud, "CH vázelem"},
    {&T::txtConnBondedInsulation, "Ragasztott hőszigetelés"},
    {&T::txtConnDoubleMasonry, "Kettős falazat"},
    {&T::txtConnMasonFSNFloatingFloor, "Mason FSN úsztatott padló rögzítés"},
    {&T::txtTimberJoists, "Fagerendák"},
    {&T::txtConnNone, "Nincs"},
    {&T::txtZGirtJoists, "Z-profilú gerendák"},
    {&T::txtJoists, "Gerendák"},
    {&T::txtJoistWidth, "Gerenda szélessége"},
    {&T::txtJoistDepth, "Gerenda mélysége"},
    {&T::txtJoistLength, "Gerenda hossza"},
    {&T::txtJoistProperties, "Gerenda tulajdonságai"},
    {&T::txtJoistDephLinkedAirGapDepth,
     "A gerenda mélysége a légrés mélységéhez van kötve. A Gerenda mélysége érték nem lesz frissítve."},
    {&T::txtCustomJoists, "Egyedi gerendák"},
    {&T::txtType, "Típus"},
    {&T::txtAutomaticTimberJoistsZGirt, "Automatikus (fagerendák vagy Z-profil)"},
    {&T::txtDimensions, "Méretek"},
};
// clang-format on

} // namespace

// Only a subset of the table is overwritten, so `t` must already hold a complete language's texts
// on entry. Of `s`, only the evaluation standard is read here.
void SetHungarianTableTexts(TInterfaceTexts& t, const LanguageSettings& s)
{
    // This must run first, because the report notes and the axis choice below read entries this
    // table writes, such as the impact and rainfall prediction titles.
    SetLiterals(t, Literals);
    // The panel names are built from the prefix "Panel ", which Hungarian leaves unchanged.
    NamePanels(t, "Panel ");

    // The impact and rainfall accuracy notes are concatenated at this moment from the Hungarian
    // titles the literals just set. Moving this call above SetLiterals would embed the earlier
    // language's titles instead. The seven labels run from job name to notes, the same order
    // Polish assigns its report labels.
    SetReportTexts(
        t, "A hibahatár általában nem több, mint ",
        t.txtImpactSoundPrediction + " hibahatára általában nem több, mint ",
        t.txtRainfallNoisePrediction + " hibahatára általában nem több, mint ",
        {"Munka neve", "Munkaszám", "Dátum", "Fájl neve", "Oldalszám", "Kezdőbetűk", "Megjegyzés"});

    // The copy of the cavity-absorption entry is left as it was.
    t.txtCavityAbsorption = "Üreg elnyelése";
    // This receives the evaluation standard to choose the results axis title. It comes after the
    // literals, which have already given the transmission loss and sound reduction index entries
    // their Hungarian words.
    ChooseCurrentTLAxisTitle(t, s.EvaluationStandard);
    // These five entries are assigned directly rather than through the table. The reference curve
    // gets its word here under every evaluation standard, unlike in Polish.
    t.txtNormalisedImpactSoundPressureLevelDB = "Normalizált lépéshangnyomásszint (dB)";
    t.txtReferenceCurve = "Referenciagörbe";
    t.txtFrequencyHz = "Frekvencia (Hz)";
    t.txtTitle = "Cím";
    t.txtComments = "Megjegyzések";
}
