/*
 * Checks the list of interface text entries and SetEnglishTableTexts: every entry is listed once
 * in its group, English fills every entry except a known set, copies take their source's text, and
 * the settings choose the titles and the joist numbers. The tests also check that English writes
 * only the entries it names, that applying it twice leaves the table as once did, and that panel
 * numbers run 1 to 8. Several tests start from StartUp so that the unit labels the joist messages
 * read are already set before English runs.
 */
#include "language_texts_fixture.h"

#include <map>
#include <set>
#include <string>

using namespace language_texts;

// Each entry carries a group letter, a name and a member pointer into TInterfaceTexts. The
// expected counts total 438 entries.
TEST(InterfaceTexts, GroupsHoldTheirEntriesOnce)
{
    std::map<char, int> counts;
    std::set<std::string_view> names;
    for (const auto& e : InterfaceTextEntries()) {
        ++counts[e.Group];
        // insert's second value is false when a name is already in the set, so a duplicate fails
        // the check and prints the name.
        EXPECT_TRUE(names.insert(e.Name).second) << e.Name;
    }
    EXPECT_EQ(counts,
              (std::map<char, int>{{'A', 60}, {'B', 11}, {'C', 140}, {'D', 166}, {'E', 3}, {'F', 58}}));
}

// On a default-constructed table English leaves exactly the unit labels, the Y axis title and six
// spare entries empty; the test collects empty entries by name to compare against that set.
TEST(EnglishTexts, SetsEveryEntryButTheUnitLabelsAndTheWorkingEntries)
{
    TInterfaceTexts t;
    SetEnglishTableTexts(t, Settings());
    std::set<std::string> empty;
    for (const auto& [name, text] : Named(t))
        if (text.empty())
            empty.insert(name);
    const std::set<std::string> expected = {"txtUnitFcTimesMass",
                                            "txtUnitHzTimesMass",
                                            "txtUnitSurfaceMass",
                                            "txtUnitThicknessBracketed",
                                            "txtUnitThickness",
                                            "txtUnitArea",
                                            "txtUnitDensityBracketed",
                                            "txtUnitDensity",
                                            "txtUnitThermalTransmittance",
                                            "txtUnitCoreModulus",
                                            "txtUnitDecibel",
                                            "txtUnitRainfallRate",
                                            "txtUnitVelocity",
                                            "txtUnitModulusBracketed",
                                            "txtUnitModulus",
                                            "txtUnitLength",
                                            "txtUnitVolume",
                                            "txtCurrentYAxisTitle",
                                            "txtSpareC33",
                                            "txtSpareC34",
                                            "txtSpareC35",
                                            "txtSpareC36",
                                            "txtSpareC37",
                                            "txtSpareC103"};
    EXPECT_EQ(empty, expected);
    // PanelNames and AccuracyTexts are not in the entry list that Named walks, so they are checked
    // one by one.
    EXPECT_EQ(t.PanelNames[1], "Panel 1");
    EXPECT_EQ(t.PanelNames[3], "Panel 3");
    EXPECT_EQ(t.AccuracyTexts[3], "Estimated Accuracy Unknown");
    EXPECT_EQ(t.ReportTexts.Title, "Sound Insulation Prediction");
    EXPECT_EQ(t.ReportTexts.ImpactAccuracyNote,
              "Margin of error for Impact Sound Prediction is generally within ");
    EXPECT_EQ(t.ReportTexts.Notes, "Notes");
}

// Each copy entry must equal its source once English has run a single time on a metric start-up
// table. Some expected texts keep trailing spaces, such as the two after "Flow Resistivity".
TEST(EnglishTexts, CopiesHoldTheirSourcesFromTheFirstApplication)
{
    TInterfaceTexts t = StartUp(0);
    SetEnglishTableTexts(t, Settings());
    EXPECT_EQ(t.txtHelp, "Help");
    EXPECT_EQ(t.txtHelp2, "Help");
    EXPECT_EQ(t.txtEditCopy, "Edit");
    EXPECT_EQ(t.txtSaveCopy, "Save");
    EXPECT_EQ(t.txtCavityAbsorptionCopy, "Cavity Absorption");
    EXPECT_EQ(t.txtFlowResistivityCopy, "Flow Resistivity  ");
    EXPECT_EQ(t.txtRestoreFactoryQuestion1, "Glazing");
    EXPECT_EQ(t.txtRestoreFactoryQuestion2, "Porous Material");
    EXPECT_EQ(t.txtWouldLikeChangeNaturalRain, "Would you like to change to Natural Rain?");
    EXPECT_EQ(t.txtRainTypeNote,
              "Laboratory rainfall (ISO 140-18) comprises drops which are the same size.\n\n"
              "The area of Laboratory rainfall (ISO 140-18) is standardised to ");
}

// The same table gets standard 0 and then standard 1, so the second call must overwrite both the
// axis title and the reference curve, whose capitalisation differs between the two.
TEST(EnglishTexts, EvaluationStandardChoosesAxisTitleAndReferenceCurve)
{
    TInterfaceTexts t;
    SetEnglishTableTexts(t, Settings(0));
    EXPECT_EQ(t.txtCurrentTLAxisTitle, "Sound Reduction Index(dB)");
    EXPECT_EQ(t.txtReferenceCurve, "Reference curve");
    SetEnglishTableTexts(t, Settings(1));
    EXPECT_EQ(t.txtCurrentTLAxisTitle, "Transmission Loss (dB)");
    EXPECT_EQ(t.txtReferenceCurve, "Reference Curve");
}

TEST(EnglishTexts, RainLevelTypeChoosesThePowerLevelTitle)
{
    ExpectPowerLevelTitles(SetEnglishTableTexts, {"Sound Intensity Level (dB)", "Sound Power Level (Input dB)",
                                                  "Sound Power Level (Output dB)", "Sound Pressure Level (Lprev dB)"});
}

// In metric units the limits read 19 and 300 mm. The imperial table takes its " in " label from
// StartUp(1) and its numbers from the factor 39.37.
TEST(EnglishTexts, JoistMessagesCarryLimitsInTheDisplayUnit)
{
    TInterfaceTexts t = StartUp(0);
    SetEnglishTableTexts(t, Settings());
    EXPECT_EQ(t.txtJoistWidthMustGreaterThan,
              "Joist width must be greater than 19  mm and less than 300  mm ");
    EXPECT_EQ(t.txtZGirtJoistSelectedJoistWidth, "ZGirt Joist selected.  Joist width is now set to 19  mm ");

    const TInterfaceTexts imperial = Applied(StartUp(1), {SetEnglishTableTexts}, Settings(0, 3, 39.37));
    EXPECT_EQ(imperial.txtJoistWidthMustGreaterThan,
              "Joist width must be greater than 1  in and less than 12  in ");
}

// English leaves the unit labels as start-up set them: the thickness label follows the units,
// while the flow resistivity label is the same under both.
TEST(EnglishTexts, FlowResistivityLabelIsEnglishWhateverTheUnits)
{
    for (std::uint8_t units : {0, 1}) {
        TInterfaceTexts t = StartUp(units);
        SetEnglishTableTexts(t, Settings());
        EXPECT_EQ(t.txtUnitFlowResistivity, " Pa.s/m2");
        EXPECT_EQ(t.txtUnitThickness, units == 0 ? " mm " : " in ");
    }
}

// Entries English does not name keep what they held, but PanelNames[4] is cleared, so English
// writes that slot. Panel 8 and the fifth accuracy text are kept.
TEST(EnglishTexts, AssignsOnlyWhatItNamesAndIsIdempotent)
{
    TInterfaceTexts t = StartUp(0);
    t.txtSpareC33 = "Timber stud";
    t.txtCurrentYAxisTitle = "R";
    t.PanelNames[4] = "Panel 4";
    t.PanelNames[8] = "kept";
    t.AccuracyTexts[4] = "kept";
    SetEnglishTableTexts(t, Settings());
    EXPECT_EQ(t.txtSpareC33, "Timber stud");
    EXPECT_EQ(t.txtCurrentYAxisTitle, "R");
    EXPECT_TRUE(t.PanelNames[4].empty());
    EXPECT_EQ(t.PanelNames[8], "kept");
    EXPECT_EQ(t.AccuracyTexts[4], "kept");

    // Named covers only the listed entries, so this idempotence check leaves out the panels and
    // accuracy texts.
    const auto once = Named(t);
    SetEnglishTableTexts(t, Settings());
    EXPECT_EQ(Named(t), once);
}

TEST(EnglishTexts, WelcomeNamesVersionAndRelease)
{
    TInterfaceTexts t;
    SetEnglishTableTexts(t, Settings());
    EXPECT_EQ(t.txtWelcomeOrvelVersion, "Welcome to ORVEL Version 8.0.12\nPlease select your region(s):");
}

// TPanelNames accepts indexes 1 to 8 and throws std::out_of_range for 0 and 9.
TEST(PanelNames, AreNumberedFromOne)
{
    TPanelNames names;
    names[1] = "first";
    names[8] = "last";
    EXPECT_EQ(names[1], "first");
    EXPECT_EQ(names[8], "last");
    EXPECT_THROW(names[0], std::out_of_range);
    EXPECT_THROW(names[9], std::out_of_range);
}
