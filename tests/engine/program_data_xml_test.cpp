/*
 * Tests the program-data part of a project header. WriteProjectHeaderXml gives the header node
 * that WriteProgramDataXml fills with a ProgramData and an OrvelState element, and
 * ReadProgramDataXml reads both back from the whole document. Within each element reading stops at
 * the first missing value, and a document without a header changes nothing. A malformed or
 * out-of-range value throws EngineError and leaves every value read before it unstored.
 */
#include "engine/engine_error.h"
#include "engine/program_data_xml.h"
#include "engine/xml_helpers.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

class ProgramDataXml : public ::testing::Test {
  protected:
    // Sets every field the reader is compared on, plus both reference flags and the language, with
    // values that match SampleText.
    static TProgramData Sample()
    {
        TProgramData data;
        TProgramState& state = data.State;
        state.ConstructionTab = 3;
        state.ResultsTab = 1;
        state.ConstructionType = 4;
        state.GlazingType = 2;
        state.EvaluationASTM_or_ISO = true;
        state.Units = 1;
        state.ISOcorrectionsFreqRange = 2;
        data.ReferenceShown1 = true;
        data.ReferenceShown2 = false;
        data.Language = 3;
        return data;
    }

    // Wraps header children in the document layout the reader looks for, with an empty
    // Construction beside it.
    static std::string Header(const std::string& children)
    {
        return "<OrvelConstruction><Header>" + children + "</Header><Construction/></OrvelConstruction>";
    }
};

// Booleans are written as -1 for true and 0 for false, as in EvaluationASTM_or_ISO and
// ReferenceSpectrum; Version and Release come from the writer, since Sample does not set them.
const std::string SampleText = "<ProgramData><Version>8.0</Version><Release>12</Release>"
                               "<EvaluationASTM_or_ISO>-1</EvaluationASTM_or_ISO><Units>1</Units>"
                               "<ISOcorrectionsFreqRange>2</ISOcorrectionsFreqRange><Language>3</Language>"
                               "</ProgramData><OrvelState><ConstructionTab>3</ConstructionTab>"
                               "<ResultsTab>1</ResultsTab><ConstructionType>4</ConstructionType>"
                               "<GlazingType>2</GlazingType><ReferenceSpectrum>-1</ReferenceSpectrum>"
                               "<ReferenceSpectrum2>0</ReferenceSpectrum2></OrvelState>";

pugi::xml_document Load(const std::string& text)
{
    pugi::xml_document document;
    // A failed parse is reported with its text, but the empty document is still returned.
    EXPECT_TRUE(document.load_string(text.c_str())) << text;
    return document;
}

bool SameState(const TProgramState& a, const TProgramState& b)
{
    return a.ConstructionTab == b.ConstructionTab && a.ResultsTab == b.ResultsTab &&
           a.ConstructionType == b.ConstructionType && a.GlazingType == b.GlazingType &&
           a.EvaluationASTM_or_ISO == b.EvaluationASTM_or_ISO && a.Units == b.Units &&
           a.ISOcorrectionsFreqRange == b.ISOcorrectionsFreqRange;
}

TEST_F(ProgramDataXml, WrittenAndReadBack)
{
    pugi::xml_document document;
    const ProjectHeader header = WriteProjectHeaderXml(document);
    WriteProgramDataXml(Sample(), header.Header);
    std::ostringstream raw;
    for (pugi::xml_node child : header.Header.children())
        child.print(raw, "", pugi::format_raw);
    EXPECT_EQ(raw.str(), SampleText);

    TProgramData read;
    // Both flags start opposite to the sample, so they match it only if the ReferenceSpectrum
    // values are read.
    read.ReferenceShown1 = false;
    read.ReferenceShown2 = true;
    ReadProgramDataXml(read, document, 0);
    EXPECT_TRUE(SameState(read.State, Sample().State));
    EXPECT_EQ(read.Version, "8.0");
    EXPECT_EQ(read.Release, 12);
    EXPECT_TRUE(read.ReferenceShown1);
    EXPECT_FALSE(read.ReferenceShown2);
    EXPECT_EQ(read.Language, 0); // the file's language is not taken
}

TEST_F(ProgramDataXml, OlderFilesStopAtTheFirstMissingValue)
{
    // ResultsTab missing: what follows it in OrvelState is not read, ProgramData still is.
    std::string text = SampleText;
    // Four edits: ResultsTab is removed, GlazingType is made non-numeric, Units is removed and
    // Version is lengthened; 14 and 12 are the lengths of the replaced openings.
    text.erase(text.find("<ResultsTab>"), std::string("<ResultsTab>1</ResultsTab>").size());
    text.replace(text.find("<GlazingType>2"), 14, "<GlazingType>junk");
    text.erase(text.find("<Units>"), std::string("<Units>1</Units>").size());
    text.replace(text.find("<Version>8.0"), 12, "<Version>7.0.15");

    TProgramData data;
    TProgramState& read = data.State;
    // Preset values that differ from the file show which fields go unread by keeping their values.
    read.ResultsTab = 9;
    read.GlazingType = 1;
    read.ISOcorrectionsFreqRange = 4;
    ReadProgramDataXml(data, Load(Header(text)), 0);
    // ConstructionTab comes before the gap and is read. GlazingType's junk is never parsed, so no
    // error is raised. In ProgramData the missing Units stops reading before
    // ISOcorrectionsFreqRange, while Version, Release and EvaluationASTM_or_ISO, which come before
    // it, are read.
    EXPECT_EQ(read.ConstructionTab, 3);
    EXPECT_EQ(read.ResultsTab, 9);
    EXPECT_EQ(read.ConstructionType, 0);
    EXPECT_EQ(read.GlazingType, 1);
    EXPECT_TRUE(read.EvaluationASTM_or_ISO);
    EXPECT_EQ(read.Units, 0);
    EXPECT_EQ(read.ISOcorrectionsFreqRange, 4);
    EXPECT_EQ(data.Version, "7.0."); // cut to four characters
    EXPECT_EQ(data.Release, 12);

    // No header at all leaves everything.
    ReadProgramDataXml(data, Load("<OrvelConstruction/>"), 0);
    EXPECT_EQ(read.ConstructionTab, 3);
}

TEST_F(ProgramDataXml, MalformedValuesRaiseAndStoreNothing)
{
    // Each case replaces one value with one that is out of range or of the wrong type: Units takes
    // only 0 to 1, and Release, the boolean and ReferenceSpectrum2 reject text and fractions.
    const std::pair<std::string, std::string> cases[] = {
        {"<Units>1", "<Units>2"},
        {"<ISOcorrectionsFreqRange>2", "<ISOcorrectionsFreqRange>5"},
        {"<ConstructionType>4", "<ConstructionType>6"},
        {"<GlazingType>2", "<GlazingType>3"},
        {"<ConstructionTab>3", "<ConstructionTab>-1"},
        {"<Release>12", "<Release>twelve"},
        {"<EvaluationASTM_or_ISO>-1", "<EvaluationASTM_or_ISO>yes"},
        {"<ReferenceSpectrum2>0", "<ReferenceSpectrum2>2.5"},
    };
    for (const auto& [from, to] : cases) {
        std::string text = SampleText;
        text.replace(text.find(from), from.size(), to);
        TProgramData read;
        // Even when the bad value is the last one read, as with ReferenceSpectrum2, the version,
        // release and units read before it must not be stored, and the presets must survive.
        read.State.ResultsTab = 7;
        read.ReferenceShown1 = true;
        EXPECT_THROW(ReadProgramDataXml(read, Load(Header(text)), 0), EngineError) << to;
        EXPECT_EQ(read.State.ResultsTab, 7) << to;
        EXPECT_EQ(read.State.Units, 0) << to;
        EXPECT_EQ(read.Version, "") << to;
        EXPECT_EQ(read.Release, 0) << to;
        EXPECT_TRUE(read.ReferenceShown1) << to;
    }
    std::string text = SampleText;
    text.replace(text.find("<Units>1"), 8, "<Units>2");
    TProgramData read;
    try {
        ReadProgramDataXml(read, Load(Header(text)), 0);
        ADD_FAILURE() << "no error";
    } catch (const EngineError& error) {
        // The message names the element path, the offending value and the accepted range.
        EXPECT_STREQ(error.what(), "Format error in ProgramData/Units: 2 is out of the range 0 to 1");
    }
}

} // namespace
