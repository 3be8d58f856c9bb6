/*
 * Checks SetHungarianTableTexts, which fills only 83 listed entries: over English or French, every
 * entry it leaves empty keeps the earlier language's text. The French header is needed for the
 * test that applies Hungarian after French. Texts composed from entries Hungarian replaces, such
 * as copies and notes, keep the earlier language's wording.
 */
#include "languages/french_texts.h"
#include "languages/hungarian_texts.h"
#include "language_texts_fixture.h"

using namespace language_texts;

TEST(HungarianTexts, QuotedTextsStandAsQuoted)
{
    // A fresh table: no entry filled, as before any language is applied.
    TInterfaceTexts t = Applied({}, {SetEnglishTableTexts, SetHungarianTableTexts});
    ExpectReport(t.ReportTexts, {"Hangszigetelés-számítás", "A hibahatár általában nem több, mint ",
                                 "Lépészaj-számítás hibahatára általában nem több, mint ",
                                 "Esőhang-számítás hibahatára általában nem több, mint ", "Munka neve",
                                 "Munkaszám", "Dátum", "Fájl neve", "Oldalszám", "Kezdőbetűk", "Megjegyzés"});
    // Under standard 0 the current axis title equals the sound reduction index text. Unlike
    // French, Hungarian writes a unit label, the flow resistivity one. txtCavityAbsorptionCopy
    // stays English even though Hungarian replaces its source, so copies are not taken again.
    const QuotedText cases[] = {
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
    ExpectQuotedTexts(cases);

    // Standard 1 switches the axis title to the transmission loss text; the reference curve keeps
    // its name.
    SetHungarianTableTexts(t, Settings(1));
    EXPECT_EQ(t.txtCurrentTLAxisTitle, "Beiktatási veszteség (dB)");
    EXPECT_EQ(t.txtReferenceCurve, "Referenciagörbe");
}

TEST(HungarianTexts, AFreshStartFillsOnlyItsEightyThreeEntries)
{
    const TInterfaceTexts t = Applied({}, {SetHungarianTableTexts});
    int filled = 0;
    for (const auto& e : InterfaceTextEntries())
        filled += (t.*e.Text).empty() ? 0 : 1;
    EXPECT_EQ(filled, 83);
    for (int panel = 4; panel <= 7; ++panel)
        EXPECT_EQ(t.PanelNames[panel], "");
    for (const std::string& accuracy : t.AccuracyTexts)
        EXPECT_EQ(accuracy, "");
}

// Hungarian alone shows which entries it fills: those take Hungarian's text after French, and all
// the others must read as French.
TEST(HungarianTexts, AfterFrenchTheRestStaysFrench)
{
    const TInterfaceTexts french = Applied({}, {SetEnglishTableTexts, SetFrenchTableTexts});
    const TInterfaceTexts t = Applied(french, {SetHungarianTableTexts});
    const TInterfaceTexts alone = Applied({}, {SetHungarianTableTexts});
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

    // Idempotence is checked on the French-then-Hungarian table.
    ExpectApplyingTwiceChangesNothing(SetHungarianTableTexts, t);
}
