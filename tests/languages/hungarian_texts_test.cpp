#include "engine/interface_texts.h"
#include "languages/english_texts.h"
#include "languages/french_texts.h"
#include "languages/hungarian_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

LanguageSettings Hungarian(std::uint8_t evaluationStandard = 0)
{
    return {evaluationStandard, 3, "8.0", 12, 1000};
}

// No entry filled, as before any language is applied.
TInterfaceTexts Fresh()
{
    return TInterfaceTexts{};
}

} // namespace

TEST(HungarianTexts, QuotedTextsStandAsQuoted)
{
    TInterfaceTexts t = Fresh();
    SetEnglishTableTexts(t, Hungarian());
    SetHungarianTableTexts(t, Hungarian());
    const std::pair<std::string, std::string> cases[] = {
        {t.ReportTexts.JobName, "Munka neve"},
        {t.ReportTexts.JobNo, "Munkaszám"},
        {t.ReportTexts.Date, "Dátum"},
        {t.ReportTexts.FileName, "Fájl neve"},
        {t.ReportTexts.PageNo, "Oldalszám"},
        {t.ReportTexts.Initials, "Kezdőbetűk"},
        {t.ReportTexts.Notes, "Megjegyzés"},
        {t.ReportTexts.Title, "Hangszigetelés-számítás"},
        {t.ReportTexts.AccuracyNote, "A hibahatár általában nem több, mint "},
        {t.ReportTexts.ImpactAccuracyNote, "Lépészaj-számítás hibahatára általában nem több, mint "},
        {t.ReportTexts.RainAccuracyNote, "Esőhang-számítás hibahatára általában nem több, mint "},
        {t.txtTransmissionLossDB, "Beiktatási veszteség (dB)"},
        {t.txtSoundReductionIndexDB, "Léghanggátlási szám (dB)"},
        {t.txtCurrentTLAxisTitle, "Léghanggátlási szám (dB)"},
        {t.txtLayer, "Réteg "},
        {t.txtThickness, "Vastagság "},
        {t.txtPanelSize, "Panelméret "},
        {t.txtMassAirMass, "Tömeg-levegő-tömeg "},
        {t.txtIncidentAngleDeg, "Beesési szög °"},
        {t.txtVersion, "Verzió "},
        {t.txtUnitFlowResistivity, " Rayl/m"},
        {t.txtConnSteelStud, "Acél vázszerkezet"},
        {t.txtJoistDephLinkedAirGapDepth,
         "A gerenda mélysége a légrés mélységéhez van kötve. A Gerenda mélysége érték nem lesz frissítve."},
        {t.txtCavityAbsorption, "Üreg elnyelése"},
        {t.txtNormalisedImpactSoundPressureLevelDB, "Normalizált lépéshangnyomásszint (dB)"},
        {t.txtReferenceCurve, "Referenciagörbe"},
        {t.txtFrequencyHz, "Frekvencia (Hz)"},
        {t.txtTitle, "Cím"},
        {t.txtComments, "Megjegyzések"},
        {t.PanelNames[1], "Panel 1"},
        {t.PanelNames[3], "Panel 3"},
        // Left as English had them.
        {t.txtCavityAbsorptionCopy, "Cavity Absorption"},
        {t.txtOK, "OK"},
        {t.AccuracyTexts[0], "Estimated Accuracy high"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);

    SetHungarianTableTexts(t, Hungarian(1));
    EXPECT_EQ(t.txtCurrentTLAxisTitle, "Beiktatási veszteség (dB)");
    EXPECT_EQ(t.txtReferenceCurve, "Referenciagörbe");
}

TEST(HungarianTexts, AFreshStartFillsOnlyItsEightyThreeEntries)
{
    TInterfaceTexts t = Fresh();
    SetHungarianTableTexts(t, Hungarian());
    int filled = 0;
    for (const auto& e : InterfaceTextEntries())
        filled += (t.*e.Text).empty() ? 0 : 1;
    EXPECT_EQ(filled, 83);
    for (int panel = 4; panel <= 7; ++panel)
        EXPECT_EQ(t.PanelNames[panel], "");
    for (const std::string& accuracy : t.AccuracyTexts)
        EXPECT_EQ(accuracy, "");
}

TEST(HungarianTexts, AfterFrenchTheRestStaysFrench)
{
    TInterfaceTexts french = Fresh();
    SetEnglishTableTexts(french, Hungarian());
    SetFrenchTableTexts(french, Hungarian());
    TInterfaceTexts t = french;
    SetHungarianTableTexts(t, Hungarian());
    TInterfaceTexts alone = Fresh();
    SetHungarianTableTexts(alone, Hungarian());
    for (const auto& e : InterfaceTextEntries()) {
        if ((alone.*e.Text).empty()) {
            EXPECT_EQ(t.*e.Text, french.*e.Text) << e.Name;
        } else {
            EXPECT_EQ(t.*e.Text, alone.*e.Text) << e.Name;
        }
    }
    // Texts composed from an entry Hungarian changes are not composed again.
    EXPECT_EQ(t.txtPleaseNoteLessAccurateThick, french.txtPleaseNoteLessAccurateThick);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(t.AccuracyTexts[i], french.AccuracyTexts[i]);

    TInterfaceTexts twice = t;
    SetHungarianTableTexts(twice, Hungarian());
    for (const auto& e : InterfaceTextEntries())
        EXPECT_EQ(twice.*e.Text, t.*e.Text) << e.Name;
}
