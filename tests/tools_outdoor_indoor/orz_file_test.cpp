/*
 * Checks the calculation file in both directions. WriteOrzText turns a calculation into CR LF text
 * in fixed-width headed sections. ReadOrzText parses that text over a second calculation, whose
 * value is kept where the file's cannot be used, as with an unknown absorption kind. OpenOrzFile
 * reads from disk after checking the file's size and kind. The tests write, read and write again
 * to compare fields and bytes, and follow comments holding any line breaks until they settle. They
 * also edit written text to show that short, malformed, out-of-range and non-finite values are
 * refused with an EngineError naming the value.
 */
#include "tools/outdoor_indoor/orz_file.h"
#include "tools/outdoor_indoor/outdoor_indoor_calculation.h"
#include "tools/outdoor_indoor/outdoor_indoor_ranges.h"

#include "engine/engine_error.h"
#include "engine/file_size_limit.h"

#include "tests/fixtures/error_within.h"
#include "tests/fixtures/member_comparisons.h"
#include "tests/fixtures/text_pieces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file's lines, each of which ends with CR LF.
std::vector<std::string> Lines(const std::string& text)
{
    // Splitting text that ends in CR LF leaves an empty last piece; it is checked and dropped, so
    // the result holds exactly the file's lines.
    std::vector<std::string> lines = SplitText(text, "\r\n");
    EXPECT_EQ(lines.back(), "") << "every line ends with CR LF";
    lines.pop_back();
    return lines;
}

// A calculation with a value in every field the file holds.
TOutdoorIndoorCalc SampleCalc(std::int32_t bandwidth)
{
    // Each value depends on its band and element, so a band or element read into the wrong place
    // changes the comparison.
    TOutdoorIndoorCalc calc = NewOutdoorIndoorCalc();
    calc.Title = "Bedroom 2, Main Road";
    // A two-line comment, so the comment's line structure is part of the round trip.
    calc.Comment = "first line\r\nsecond line";
    calc.Bandwidth = bandwidth;
    calc.Standard = StandardASTME966;
    for (std::size_t b = 0; b < 28; ++b) {
        calc.Lpinc[b] = 40.0 + 0.5 * static_cast<double>(b);
        calc.Lprev[b] = 10.1 + static_cast<double>(b);
        // Reverberation times of 0.3 to 0.7 s, repeating every five bands.
        calc.T[b] = static_cast<double>(3 + b % 5) / 10;
        calc.TheRoom.ReverberationTimes[b] = static_cast<double>(4 + b % 3) / 10;
    }
    // Only indices 2 to 8 of the octave spectra are filled: seven entries, as many as each octave
    // line of the file holds.
    for (std::size_t b = 2; b <= 8; ++b) {
        calc.LpincOct[b] = 60.5 + static_cast<double>(b);
        calc.LprevOct[b] = 20.5 - static_cast<double>(b);
        calc.TOct[b] = 0.7;
    }
    for (std::size_t e = 0; e < calc.Facade.size(); ++e) {
        TFacadeElement& element = calc.Facade[e];
        element.Description = "Element " + std::to_string(e);
        element.Area = 1.25 * static_cast<double>(e);
        // Design types 1 to 8 and classes 0 to 2, all values the reader accepts; the malformed
        // cases below show that 0, 11 and 3 are refused.
        element.DesignType = static_cast<std::int32_t>(1 + e);
        element.AbsorptionType = static_cast<std::int32_t>(e % 3);
        element.LineOfSightHeight = static_cast<std::int32_t>((e + 1) % 3);
        for (std::size_t b = 0; b < 28; ++b) {
            element.R[b] = 20.0 + static_cast<double>(b + e);
            element.FacadeShapeLevelDifference[b] = -1.0 + static_cast<double>(e % 4);
        }
        for (std::size_t b = 2; b <= 8; ++b) {
            element.Roct[b] = 30.5 + static_cast<double>(b);
            element.FacadeShapeLevelDifferenceOct[b] = 2.0;
        }
    }
    calc.TheRoom.Volume = 62.125;
    // One absorption entry of the room gets a text, a kind and a quantity.
    calc.TheRoom.Absorptions[3].FirstText = "Carpet";
    calc.TheRoom.Absorptions[3].Kind = 2;
    calc.TheRoom.Absorptions[3].Quantity = 12.5;
    return calc;
}

void ExpectSameFileContents(const TOutdoorIndoorCalc& a, const TOutdoorIndoorCalc& b)
{
    using Calc = TOutdoorIndoorCalc;
    // ExpectSameMembers compares each listed member of the two calculations; only members a file
    // holds are listed.
    ExpectSameMembers(a, b, &Calc::Title, &Calc::Comment, &Calc::Lpinc, &Calc::Lprev, &Calc::T,
                      &Calc::LpincOct, &Calc::LprevOct, &Calc::TOct, &Calc::Bandwidth, &Calc::Standard);
    for (std::size_t e = 0; e < a.Facade.size(); ++e) {
        SCOPED_TRACE("element " + std::to_string(e));
        using Element = TFacadeElement;
        ExpectSameMembers(a.Facade[e], b.Facade[e], &Element::Description, &Element::Area, &Element::R,
                          &Element::FacadeShapeLevelDifference, &Element::Roct,
                          &Element::FacadeShapeLevelDifferenceOct, &Element::DesignType,
                          &Element::AbsorptionType, &Element::LineOfSightHeight);
    }
    EXPECT_DOUBLE_EQ(a.TheRoom.Volume, b.TheRoom.Volume);
    EXPECT_EQ(a.TheRoom.ReverberationTimes, b.TheRoom.ReverberationTimes);
    // Only absorption entry 3 is compared, the one SampleCalc fills.
    EXPECT_EQ(a.TheRoom.Absorptions[3].FirstText, b.TheRoom.Absorptions[3].FirstText);
    EXPECT_EQ(a.TheRoom.Absorptions[3].Kind, b.TheRoom.Absorptions[3].Kind);
}

TEST(OrzFile, ANewCalculationIsWrittenInTheFixedLayout)
{
    const std::vector<std::string> lines = Lines(WriteOrzText(NewOutdoorIndoorCalc()));
    // A new calculation written and split gives 3 detail lines, 9 spectrum lines, 12 lines for
    // each of 8 elements, the room heading and its 50 lines, and 2 settings lines, 161 in all.
    ASSERT_EQ(lines.size(), 3u + 9u + 8u * 12u + 1u + 50u + 2u);
    const std::string zeros = Repeated("  0.0 ", 28);
    const std::string octaveZeros = Repeated("  0.0 ", 7);
    const std::vector<std::string> head = {"[Details]",
                                           "",
                                           "",
                                           "[Incident Sound Level]",
                                           zeros,
                                           octaveZeros,
                                           "[Reverberant sound level]",
                                           zeros,
                                           octaveZeros,
                                           "[Reverberation Time]",
                                           Repeated("  0.5 ", 28),
                                           Repeated("  0.5 ", 7)};
    for (std::size_t i = 0; i < head.size(); ++i)
        EXPECT_EQ(lines[i], head[i]) << "line " << i;
    const std::vector<std::string> element = {"[Description]",
                                              "",
                                              "[Area]",
                                              "   0.00",
                                              "[Transmission Loss]",
                                              zeros,
                                              octaveZeros,
                                              "[facade shape level factor]",
                                              zeros,
                                              octaveZeros,
                                              "[facade design and absorption parameters]",
                                              "  1   0   0"};
    for (std::size_t e = 0; e < 8; ++e)
        for (std::size_t i = 0; i < element.size(); ++i)
            EXPECT_EQ(lines[12 + 12 * e + i], element[i]) << "element " << e << " line " << i;
    EXPECT_EQ(lines[108], "[Room Parameters]");
    EXPECT_EQ(lines[109], "  50.000");
    EXPECT_EQ(lines[110], Repeated("   0.5 ", 28));
    // The last two lines are the settings heading and its two fields, the bandwidth and the
    // standard.
    EXPECT_EQ(lines[lines.size() - 2], "[Settings]");
    EXPECT_EQ(lines.back(), "  0  0");
}

TEST(OrzFile, WideNumbersWidenTheirFieldsAndReadBack)
{
    TOutdoorIndoorCalc calc = NewOutdoorIndoorCalc();
    calc.Facade[0].R[5] = -100;
    calc.Facade[0].Area = 12.5;
    calc.Facade[1].Area = 1234.56;
    const std::string text = WriteOrzText(calc);
    const std::vector<std::string> lines = Lines(text);
    // Element 0's area line is 12 + 3 = 15, and its third-octave loss line is 17.
    EXPECT_EQ(lines[15], "  12.50");
    // Band 5 starts after five six-character fields, at 30; -100.0 needs one character more, so
    // that field alone widens to seven instead of losing a digit.
    EXPECT_EQ(lines[17].substr(5 * 6, 7), "-100.0 ");
    // Element 1's area line, at 24 + 3 = 27, fills all seven characters with no leading blank.
    EXPECT_EQ(lines[27], "1234.56");
    const TOutdoorIndoorCalc read = ReadOrzText(text, NewOutdoorIndoorCalc());
    EXPECT_DOUBLE_EQ(read.Facade[0].R[5], -100.0);
    EXPECT_DOUBLE_EQ(read.Facade[0].Area, 12.5);
}

TEST(OrzFile, EveryFieldSurvivesASaveAndAnOpenInBothBandwidths)
{
    for (std::int32_t bandwidth : {OctaveBands, ThirdOctaveBands}) {
        SCOPED_TRACE(bandwidth);
        const TOutdoorIndoorCalc calc = SampleCalc(bandwidth);
        // The text is read over a new calculation, so every value compared must have come from the
        // file.
        const TOutdoorIndoorCalc read = ReadOrzText(WriteOrzText(calc), NewOutdoorIndoorCalc());
        ExpectSameFileContents(calc, read);
        // Writing what was read gives the same file.
        EXPECT_EQ(WriteOrzText(read), WriteOrzText(calc));
    }
}

TEST(OrzFile, CommentsComeBackAsTheReaderRebuildsThem)
{
    struct Case {
        const char* name;
        std::string comment;
        std::size_t linesWritten;
        std::string readBack;
    };
    const std::string heading = "[Incident Sound Level]";
    // Each case gives the comment, how many lines it is written as, and what reading gives back.
    // Lines equal to the heading that ends the comment still read back as comment.
    const Case cases[] = {
        {"three lines with an empty one", "a\r\n\r\nb", 3, "a\r\n\r\nb"},
        {"empty", "", 1, ""},
        {"a blank", " ", 1, " "},
        {"one line", "quiet street", 1, "quiet street"},
        {"a line reading like the heading", "before\r\n" + heading + "\r\nafter", 3,
         "before\r\n" + heading + "\r\nafter"},
        {"the heading with a blank of its own", heading + " ", 1, heading + " "},
        {"the heading alone", heading, 1, heading},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TOutdoorIndoorCalc calc = NewOutdoorIndoorCalc();
        calc.Comment = c.comment;
        const std::string text = WriteOrzText(calc);
        const std::vector<std::string> lines = Lines(text);
        ASSERT_EQ(lines[2 + c.linesWritten], heading) << "the comment takes " << c.linesWritten << " lines";
        const TOutdoorIndoorCalc read = ReadOrzText(text, NewOutdoorIndoorCalc());
        EXPECT_EQ(read.Comment, c.readBack);
        EXPECT_EQ(read.Lpinc, calc.Lpinc) << "the spectra after the comment are read in their place";
    }
}

// A file the program wrote, opened and saved with nothing changed, keeps its bytes, empty
// comment lines included.
TEST(OrzFile, AFileSavedUnchangedKeepsItsBytes)
{
    // Empty, a blank, an empty middle line, and comments made only of line breaks.
    for (const std::string comment : {"", " ", "a\r\n\r\nb", "\r\n", "\r\n \r\n"}) {
        SCOPED_TRACE("comment \"" + comment + "\"");
        TOutdoorIndoorCalc calc = SampleCalc(OctaveBands);
        calc.Comment = comment;
        const std::string written = WriteOrzText(calc);
        EXPECT_EQ(WriteOrzText(ReadOrzText(written, NewOutdoorIndoorCalc())), written);
    }
    // A new calculation's file also comes back byte for byte.
    const std::string fresh = WriteOrzText(NewOutdoorIndoorCalc());
    EXPECT_EQ(WriteOrzText(ReadOrzText(fresh, NewOutdoorIndoorCalc())), fresh);
}

// A first heading ended by a lone CR runs on into the title's line: the next line is
// taken as the title, and the comment holds no line at all. Saved, that is one empty line,
// and the file settles there.
TEST(OrzFile, AFirstHeadingEndedByALoneCrSettlesAfterOneSave)
{
    TOutdoorIndoorCalc calc = SampleCalc(ThirdOctaveBands);
    calc.Comment = "one line";
    std::string file = WriteOrzText(calc);
    // Turns the heading's CR LF into a lone CR, so [Details] and the title share the first line.
    file.replace(0, std::string("[Details]\r\n").size(), "[Details]\r");
    const TOutdoorIndoorCalc opened = ReadOrzText(file, NewOutdoorIndoorCalc());
    EXPECT_EQ(opened.Title, "one line");
    EXPECT_EQ(opened.Comment, "");
    const std::string saved = WriteOrzText(opened);
    EXPECT_EQ(WriteOrzText(ReadOrzText(saved, NewOutdoorIndoorCalc())), saved);
}

// Whatever line breaks a comment holds, typed or in a file written elsewhere, the file
// settles after one save: open, save, open, save gives the same bytes twice.
TEST(OrzFile, AnyCommentSettlesAfterOneSave)
{
    const std::string heading = "[Incident Sound Level]";
    // Comments with a lone CR, a lone LF, CR LF and mixtures of them, including a CR just before
    // text that matches the heading.
    const std::pair<const char*, std::string> comments[] = {
        {"a lone CR", "a\rb"},
        {"a lone LF", "a\nb"},
        {"CR LF", "a\r\nb"},
        {"CR CR LF", "a\r\r\nb"},
        {"a trailing CR", "a\r"},
        {"a CR alone", "\r"},
        {"CR before the heading", "a\r" + heading},
        {"mixed breaks and empty lines", "\r\n\ra\n\n\r\r\nb\r"},
    };
    for (const auto& [name, comment] : comments) {
        SCOPED_TRACE(name);
        TOutdoorIndoorCalc typed = SampleCalc(ThirdOctaveBands);
        typed.Comment = comment;
        // The comment is set in the calculation, as typing would set it, and then written.
        const std::string typedFile = WriteOrzText(typed);
        // The same comment as raw bytes between the title and the heading.
        const std::string title = "[Details]\r\n" + typed.Title + "\r\n";
        // The typed file must start with the heading line and the title line, which the raw file
        // reuses.
        ASSERT_EQ(typedFile.rfind(title, 0), 0u);
        // The raw file puts the comment's bytes and one CR LF between the title line and the
        // heading, followed by the typed file's remainder.
        const std::string rawFile =
            title + comment + "\r\n" + typedFile.substr(typedFile.find(heading + "\r\n"));
        for (const std::string& file : {typedFile, rawFile}) {
            // Each file is opened, saved, reopened and saved again; the two comments and the two
            // saves must match.
            const TOutdoorIndoorCalc opened = ReadOrzText(file, NewOutdoorIndoorCalc());
            const std::string saved = WriteOrzText(opened);
            const TOutdoorIndoorCalc reopened = ReadOrzText(saved, NewOutdoorIndoorCalc());
            EXPECT_EQ(reopened.Comment, opened.Comment);
            EXPECT_EQ(WriteOrzText(reopened), saved);
            EXPECT_EQ(reopened.Lpinc, typed.Lpinc) << "the comment ends where it should";
            Lines(saved); // every line of the saved file ends with CR LF
        }
    }
}

TEST(OrzFile, TheSettingsLineAndAnUnknownAbsorptionKind)
{
    TOutdoorIndoorCalc previous = NewOutdoorIndoorCalc();
    // A previous calculation whose first absorption kind is 1, to see what reading keeps.
    previous.TheRoom.Absorptions[0].Kind = 1;
    std::string text = WriteOrzText(NewOutdoorIndoorCalc());
    // The last '  0  0' is the settings line; a bandwidth field of 1 reads as third-octave, and a
    // standard of 0 as EN 12354.
    text.replace(text.rfind("  0  0"), 6, "  1  0");
    // The first absorption entry's kind line (fourth of its six) reads 7.
    const std::size_t room = text.find("[Room Parameters]\r\n");
    std::size_t kindLine = room;
    // Skips six line ends from the room heading: the heading, the volume and reverberation lines,
    // and the entry's first three lines.
    for (int i = 0; i < 1 + 2 + 3; ++i)
        kindLine = text.find("\r\n", kindLine) + 2;
    // The first character of that line becomes 7, an unknown kind, and reading keeps the previous
    // calculation's kind 1.
    text.replace(kindLine, 1, "7");
    const TOutdoorIndoorCalc read = ReadOrzText(text, previous);
    EXPECT_EQ(read.Bandwidth, ThirdOctaveBands);
    EXPECT_EQ(read.Standard, StandardEN12354);
    EXPECT_EQ(read.TheRoom.Absorptions[0].Kind, 1);
}

TEST(OrzFile, AFileThatEndsEarlyIsRefusedWhereverItEnds)
{
    const std::string text = WriteOrzText(SampleCalc(ThirdOctaveBands));
    const std::vector<std::string> lines = Lines(text);
    std::string prefix;
    // Every prefix of whole lines, from empty up to one line short, must throw; only the whole
    // file reads.
    for (std::size_t kept = 0; kept < lines.size(); ++kept) {
        SCOPED_TRACE("lines kept: " + std::to_string(kept));
        EXPECT_THROW(ReadOrzText(prefix, NewOutdoorIndoorCalc()), EngineError);
        prefix += lines[kept] + "\r\n";
    }
    EXPECT_NO_THROW(ReadOrzText(prefix, NewOutdoorIndoorCalc()));
}

TEST(OrzFile, AFileWithoutTheCommentsEndSaysSo)
{
    // Heading, title and comment lines but no [Incident Sound Level] line to end the comment.
    const std::string text = "[Details]\r\nTitle\r\nsome comment\r\nand more\r\n";
    try {
        ReadOrzText(text, NewOutdoorIndoorCalc());
        FAIL() << "a file without \"[Incident Sound Level]\" was read";
    } catch (const EngineError& error) {
        EXPECT_NE(std::string(error.what()).find("comment"), std::string::npos) << error.what();
    }
}

TEST(OrzFile, MalformedValuesAreRefusedNamingWhatWasWrong)
{
    struct Case {
        const char* name;
        std::string from, to; // the first occurrence of `from` after the comment becomes `to`
        const char* named;
    };
    // Each case corrupts one field and names the text the error must contain; elements are named
    // from 1.
    const Case cases[] = {
        {"a word in the incident level", "  0.0 ", "  abc ", "incident sound level"},
        {"a facade shape of 11", "  1   0   0", " 11   0   0", "facade shape of element 1"},
        {"a facade shape of 0", "  1   0   0", "  0   0   0", "facade shape of element 1"},
        {"an absorption class of 3", "  1   0   0", "  1   3   0", "absorption class of element 1"},
        {"a line-of-sight class of -1", "  1   0   0", "  1   0  -1", "line-of-sight class of element 1"},
        {"a facade shape that is not whole", "  1   0   0", "1.5   0   0", "facade design of element 1"},
        {"a bandwidth of 2", "[Settings]\r\n  0  0", "[Settings]\r\n  2  0", "bandwidth"},
        {"a standard of 5", "[Settings]\r\n  0  0", "[Settings]\r\n  0  5", "standard"},
    };
    const std::string text = WriteOrzText(NewOutdoorIndoorCalc());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bad = text;
        // Searching from the heading skips the title and the comment, so the first '  0.0 ' is
        // band 0 of the incident level and the first '  1   0   0' is element 1's design line.
        const std::size_t at = bad.find(c.from, bad.find("[Incident Sound Level]"));
        ASSERT_NE(at, std::string::npos);
        bad.replace(at, c.from.size(), c.to);
        try {
            ReadOrzText(bad, NewOutdoorIndoorCalc());
            ADD_FAILURE() << "read";
        } catch (const EngineError& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
    }
}

TEST(OrzFile, ValuesFinerThanTheirFieldsReadBackExactly)
{
    TOutdoorIndoorCalc calc = SampleCalc(OctaveBands);
    calc.Comment = "one line";
    calc.Facade[1].Area = 0.05;               // a vent
    calc.Facade[2].Area = 0.005;              // finer than the two decimals of the field
    calc.Facade[3].Area = 3.5999999999999996; // what 2.4*1.5 gives in binary
    // 27.35 and 62.25 need a second decimal in one-decimal fields, and 100/3 has more digits than
    // any field holds.
    calc.Facade[0].R[5] = 27.35;
    calc.Lpinc[4] = 62.25;
    calc.TheRoom.Volume = 100.0 / 3.0;
    calc.TheRoom.ReverberationTimes[3] = 0.45;
    calc.TheRoom.Absorptions[2].Coefficients[6] = 0.125;
    const std::string text = WriteOrzText(calc);
    const TOutdoorIndoorCalc read = ReadOrzText(text, NewOutdoorIndoorCalc());
    for (std::size_t e : {1u, 2u, 3u})
        EXPECT_EQ(read.Facade[e].Area, calc.Facade[e].Area) << e;
    EXPECT_EQ(read.Facade[0].R, calc.Facade[0].R);
    EXPECT_EQ(read.Lpinc, calc.Lpinc);
    EXPECT_EQ(read.TheRoom.Volume, calc.TheRoom.Volume);
    EXPECT_EQ(read.TheRoom.ReverberationTimes, calc.TheRoom.ReverberationTimes);
    EXPECT_EQ(read.TheRoom.Absorptions[2].Coefficients, calc.TheRoom.Absorptions[2].Coefficients);
    EXPECT_EQ(WriteOrzText(read), text);

    // Values that fit their fields keep the layout; a finer one widens only its own field.
    const std::vector<std::string> lines = Lines(text);
    // 0.05 fits the two-decimal area field, 0.005 gets a third decimal in the same seven
    // characters, and element 0's area of 0 keeps '   0.00'.
    EXPECT_EQ(lines[27], "   0.05");
    EXPECT_EQ(lines[39], "  0.005");
    EXPECT_EQ(lines[15], "   0.00");
    // The room's times from SampleCalc, 0.4, 0.5 and 0.6, and the 0.45 set at index 3, each in
    // seven characters; 0.45 uses one of its field's leading blanks.
    EXPECT_EQ(lines[110].substr(0, 4 * 7), "   0.4    0.5    0.6   0.45 ");
}

// A calculation with every value the calculation uses set to `value` by `set`.
TOutdoorIndoorCalc WithEveryValue(const std::function<void(TOutdoorIndoorCalc&, std::size_t band)>& set,
                                  std::int32_t bandwidth)
{
    // Calls set once for each band index from 0 to 27; setters of a single value just repeat it.
    TOutdoorIndoorCalc calc = NewOutdoorIndoorCalc();
    calc.Comment = "limits";
    calc.Bandwidth = bandwidth;
    for (std::size_t b = 0; b < 28; ++b)
        set(calc, b);
    return calc;
}

TEST(OrzFile, EveryValueAtTheLimitsOfItsRangeReadsBackAndBeyondThemIsRefused)
{
    namespace Range = OutdoorIndoorRange;
    struct Case {
        const TInputRange& range;
        std::function<void(TOutdoorIndoorCalc&, std::size_t band, double value)> set;
        const char* named;
    };
    const Case cases[] = {
        {Range::ElementArea, [](TOutdoorIndoorCalc& c, std::size_t, double v) { c.Facade[6].Area = v; },
         "The area of element 7"},
        {Range::RoomVolume, [](TOutdoorIndoorCalc& c, std::size_t, double v) { c.TheRoom.Volume = v; },
         "The room volume"},
        {Range::ReverberationTime,
         [](TOutdoorIndoorCalc& c, std::size_t b, double v) { c.TheRoom.ReverberationTimes[b] = v; },
         "The reverberation time at 63 Hz"},
        {Range::IncidentLevel, [](TOutdoorIndoorCalc& c, std::size_t b, double v) { c.Lpinc[b] = v; },
         "The incident sound level at 63 Hz"},
        {Range::TransmissionLoss, [](TOutdoorIndoorCalc& c, std::size_t b, double v) { c.Facade[4].R[b] = v; },
         "The transmission loss of element 5 at 63 Hz"},
        {Range::FacadeShapeLevelDifference,
         [](TOutdoorIndoorCalc& c, std::size_t b, double v) { c.Facade[0].FacadeShapeLevelDifference[b] = v; },
         "The facade shape level difference of element 1 at 63 Hz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.range.Name));
        // Each limit of each range, set in every band, must write and read back to the same bytes.
        for (double limit : {c.range.Lowest, c.range.Highest}) {
            const TOutdoorIndoorCalc calc =
                WithEveryValue([&](TOutdoorIndoorCalc& into, std::size_t b) { c.set(into, b, limit); }, OctaveBands);
            const TOutdoorIndoorCalc read = ReadOrzText(WriteOrzText(calc), NewOutdoorIndoorCalc());
            EXPECT_EQ(WriteOrzText(read), WriteOrzText(calc)) << limit;
        }
        // The step is a millionth of the highest value, or at least 1e-6: for a Highest of 200 it
        // is 0.0002, just past the limit.
        const double step = 1e-6 * std::max(1.0, c.range.Highest);
        for (double beyond : {c.range.Lowest - step, c.range.Highest + step}) {
            const TOutdoorIndoorCalc calc =
                WithEveryValue([&](TOutdoorIndoorCalc& into, std::size_t b) { c.set(into, b, beyond); }, OctaveBands);
            try {
                ReadOrzText(WriteOrzText(calc), NewOutdoorIndoorCalc());
                ADD_FAILURE() << beyond << " was read";
            } catch (const EngineError& error) {
                // The error names the value with its element and band, element 5 being Facade[4],
                // and speaks of the plausible range.
                EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
                EXPECT_NE(std::string(error.what()).find("plausible range"), std::string::npos) << error.what();
            }
        }
    }
    // A band the bandwidth does not use is carried, whatever it holds.
    TOutdoorIndoorCalc calc = NewOutdoorIndoorCalc();
    // A zero time and a 1000 dB level, both outside the ranges checked above, are placed in those
    // bands.
    calc.TheRoom.ReverberationTimes[20] = 0;
    calc.Lpinc[0] = 1000;
    EXPECT_NO_THROW(ReadOrzText(WriteOrzText(calc), NewOutdoorIndoorCalc()));
}

// The A-weighted level of a third-octave calculation sums all 28 bands of the incident and
// room levels, the seven the window does not show among them: a file's level there is
// refused as one in a shown band is, named with its band, rather than opened to give no
// result, or the rating of a level beyond any sound. Octave mode uses only its seven
// octaves and carries the other entries as they are.
TEST(OrzFile, ALevelInABandTheWindowDoesNotShowIsCheckedWhereTheAWeightedLevelSumsIt)
{
    struct Case {
        const char* name;
        std::function<void(TOutdoorIndoorCalc&)> set;
        const char* named;
    };
    // The indices are third-octave bands: 0 is 20 Hz, 1 is 25 Hz, 25 is 6.3 kHz, 26 is 8 kHz and
    // 27 is 10 kHz.
    const Case cases[] = {
        {"an incident level beyond any rating at 10 kHz", [](TOutdoorIndoorCalc& c) { c.Lpinc[27] = 1e308; },
         "The incident sound level at 10000 Hz (1E308 dB)"},
        {"an incident level just above the range at 20 Hz", [](TOutdoorIndoorCalc& c) { c.Lpinc[0] = 200.5; },
         "The incident sound level at 20 Hz (200.5 dB)"},
        {"an incident level below the range at 8 kHz", [](TOutdoorIndoorCalc& c) { c.Lpinc[26] = -1000; },
         "The incident sound level at 8000 Hz (-1000 dB)"},
        {"a room level beyond any rating at 6.3 kHz", [](TOutdoorIndoorCalc& c) { c.Lprev[25] = 5000; },
         "The room sound level at 6300 Hz (5000 dB)"},
        {"a room level below the range at 25 Hz", [](TOutdoorIndoorCalc& c) { c.Lprev[1] = -150; },
         "The room sound level at 25 Hz (-150 dB)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TOutdoorIndoorCalc thirds = SampleCalc(ThirdOctaveBands);
        c.set(thirds);
        try {
            ReadOrzText(WriteOrzText(thirds), NewOutdoorIndoorCalc());
            ADD_FAILURE() << "read";
        } catch (const EngineError& error) {
            // The error text must begin with the value's name, band and level.
            EXPECT_EQ(std::string(error.what()).rfind(c.named, 0), 0u) << error.what();
            EXPECT_NE(std::string(error.what()).find("plausible range -100 to 200 dB"), std::string::npos)
                << error.what();
        }

        // In octave mode the same values are carried: the file rewrites to the same bytes, and an
        // A-weighted recalculation does not throw.
        TOutdoorIndoorCalc octaves = SampleCalc(OctaveBands);
        c.set(octaves);
        const std::string written = WriteOrzText(octaves);
        TOutdoorIndoorCalc read = ReadOrzText(written, NewOutdoorIndoorCalc());
        EXPECT_EQ(WriteOrzText(read), written);
        EXPECT_NO_THROW(RecalculateOutdoorIndoor(read, CriterionAWeighted, std::vector<int>{1, 2}, {}));
    }
    // At the limits of the range the third-octave file opens and gives a result.
    for (double limit : {-100.0, 200.0}) {
        TOutdoorIndoorCalc thirds = SampleCalc(ThirdOctaveBands);
        // Both spectra are set to the limit in the lowest and highest bands and in two others.
        for (std::size_t b : {0u, 3u, 25u, 27u})
            thirds.Lpinc[b] = thirds.Lprev[b] = limit;
        TOutdoorIndoorCalc read = ReadOrzText(WriteOrzText(thirds), NewOutdoorIndoorCalc());
        EXPECT_NO_THROW(RecalculateOutdoorIndoor(read, CriterionAWeighted, std::vector<int>{1, 2}, {}))
            << limit;
    }
}

TEST(OrzFile, AnOversizedFileIsRefusedBeforeItIsRead)
{
    namespace fs = std::filesystem;
    // A folder of its own, named with the process id, holds the test files.
    const fs::path folder = fs::temp_directory_path() / ("orz_size_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path file = folder / "calc.orz";
    // A comment that fills the file to the limit: it still opens.
    TOutdoorIndoorCalc calc = NewOutdoorIndoorCalc();
    calc.Comment = "x";
    // The size of the file with a one-character comment. Padding that one-line comment, a byte per
    // character, brings the file exactly to the limit.
    const std::size_t size = WriteOrzText(calc).size();
    calc.Comment += std::string(OutdoorIndoorFileSizeLimit - size, 'x');
    const std::string text = WriteOrzText(calc);
    ASSERT_EQ(text.size(), OutdoorIndoorFileSizeLimit);
    std::ofstream(file, std::ios::binary) << text;
    EXPECT_EQ(OpenOrzFile(file, NewOutdoorIndoorCalc()).Comment, calc.Comment);

    // One byte more than the limit is refused, and the message gives the size.
    std::ofstream(file, std::ios::binary | std::ios::app) << "x";
    try {
        OpenOrzFile(file, NewOutdoorIndoorCalc());
        ADD_FAILURE() << "an oversized file was read";
    } catch (const EngineError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot open " + file.string() +
                                                 ": the file holds 1.000001 MB, more than the 1 MB a calculation "
                                                 "file may hold");
    }
    // A missing file is refused too.
    EXPECT_THROW(OpenOrzFile(folder / "missing.orz", NewOutdoorIndoorCalc()), EngineError);

    // Opening a named pipe would wait for a writer for ever, even one put in place of the
    // file after it was looked at.
    const fs::path pipe = folder / "pipe.orz";
    // A named pipe in the folder, which OpenOrzFile must refuse as not a regular file.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(ErrorWithin([&] { OpenOrzFile(pipe, NewOutdoorIndoorCalc()); }, pipe),
              "Cannot open " + pipe.string() + ": it is not a regular file");
    // Removes the folder and everything in it.
    fs::remove_all(folder);
}

TEST(OrzFile, NumbersThatAreNotFiniteAreNotWritten)
{
    TOutdoorIndoorCalc calc = NewOutdoorIndoorCalc();
    // A NaN in one band makes writing throw instead of putting it in the file.
    calc.Lpinc[7] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(WriteOrzText(calc), EngineError);
}

} // namespace
