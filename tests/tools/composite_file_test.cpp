// The calculator's ".crv" file: its layout, a round trip of a full composite and of a
// value that fills its field, the older ten-element layout, and files that cannot be read.

#include "composite_test_support.h"

#include "tools/composite_file.h"

#include "engine/engine_error.h"

#include "tests/fixtures/error_within.h"
#include "tests/fixtures/text_pieces.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <sys/stat.h>

namespace {

const TCompositeFileHeader Header{"facade.crv", "8.0", 12};

// Every line in use, with its own name, area and spectra.
TCompositeTL FullComposite()
{
    TCompositeTL composite;
    for (int line = 0; line < CompositeLineCount; ++line) {
        const auto i = static_cast<std::size_t>(line);
        composite.State.ElementNames[i] = "Element " + std::to_string(line + 1);
        composite.State.InUse[i] = line % 3 != 2;
        composite.Data.Areas[i] = 0.05 + 1.5 * line;
        composite.Data.ThirdOctaveTL[i] = RisingThirds(10.3 + line, 1.25);
        for (std::size_t k = 0; k < 10; ++k)
            composite.Data.OctaveTL[i][k] = 20.1 + static_cast<double>(k) * 3.3 + line;
    }
    composite.State.ElementNames[13] = "Thirteen char"; // the longest name a line keeps
    composite.Data.CalculationType = CompositeOctaveData;
    composite.State.AreaEdited = true;
    composite.State.ShowElementPlots = false;
    return composite;
}

TCompositeTL ReadBack(const std::string& text, TJobInfo& job)
{
    TCompositeTL read;
    std::istringstream in(text);
    ReadCompositeFile(in, read, job);
    return read;
}

TEST(CompositeFile, TheLayoutLineByLine)
{
    TCompositeTL composite;
    PutFlatLine(composite, 0, "Wall", 10.5, 45);
    const std::vector<std::string> lines = SplitText(CompositeFileText(composite, TJobInfo{}, Header), "\r\n");
    ASSERT_EQ(lines.size(), 80u); // 79 lines, each ended by CR LF
    EXPECT_EQ(lines[0], "[Composite TL Calculator File facade.crv]");
    EXPECT_EQ(lines[1], "8.0 12");
    EXPECT_EQ(lines[2], std::string(36, ' '));
    EXPECT_EQ(lines[13], "[Calculation type]");
    EXPECT_EQ(lines[14], "1");
    EXPECT_EQ(lines[16], "Wall");
    EXPECT_EQ(lines[17], "");
    EXPECT_EQ(lines[31], "     10.50000000000000000");
    EXPECT_EQ(lines[46], Repeated("     45.00000000000000000", 10));
    EXPECT_EQ(lines[61].size(), 28u * 25u);
    EXPECT_EQ(lines[75], "[Display information]");
    EXPECT_EQ(lines[76], "0");
    EXPECT_EQ(lines[77], "1");
    EXPECT_EQ(lines[78], "  1" + Repeated("  0", 13));
    EXPECT_EQ(lines[79], ""); // the file ends with a line break
}

TEST(CompositeFile, AFullCompositeComesBackAsItWasSaved)
{
    const TCompositeTL saved = FullComposite();
    TJobInfo job = Job("J-7", "Town hall", "3/4/25", "KL");
    job.NoteLines[0] = "first note";
    job.NoteLines[9] = "last note";
    TJobInfo readJob;
    const TCompositeTL read = ReadBack(CompositeFileText(saved, job, Header), readJob);

    EXPECT_EQ(read.State.ElementNames, saved.State.ElementNames);
    EXPECT_EQ(read.Data.Areas, saved.Data.Areas);
    EXPECT_EQ(read.Data.ThirdOctaveTL, saved.Data.ThirdOctaveTL);
    EXPECT_EQ(read.Data.OctaveTL, saved.Data.OctaveTL);
    EXPECT_EQ(read.Data.CalculationType, CompositeOctaveData);
    EXPECT_EQ(read.State.InUse, saved.State.InUse);
    EXPECT_TRUE(read.State.AreaEdited);
    EXPECT_FALSE(read.State.ShowElementPlots);
    EXPECT_EQ(read.State.LoadedFileVersion, 8012);
    // The job fields come back right-aligned, as they were written.
    EXPECT_EQ(readJob.JobNo, "    J-7");
    EXPECT_EQ(readJob.Initials, "KL");
    EXPECT_EQ(readJob.NoteLines[9], "last note");
}

TEST(CompositeFile, AValueThatFillsItsFieldStaysApartAndReadsBack)
{
    TCompositeTL saved;
    PutFlatLine(saved, 0, "odd", 1, 30);
    // Values that 17 decimals do not give back are written with every decimal they need.
    saved.Data.ThirdOctaveTL[0][1] = 1.5e-22; // 25 characters: fills its field
    saved.Data.ThirdOctaveTL[0][2] = 2.5e-23; // wider than its field
    saved.Data.OctaveTL[0][3] = 1.5e-22;
    const std::string text = CompositeFileText(saved, TJobInfo{}, Header);
    const std::vector<std::string> lines = SplitText(text, "\r\n");
    EXPECT_NE(lines[61].find("30.00000000000000000 0.00000000000000000000015 0.000000000000000000000025"),
              std::string::npos)
        << lines[61];
    EXPECT_EQ(lines[62].size(), 28u * 25u); // lines of ordinary values keep the exact layout

    TJobInfo job;
    const TCompositeTL read = ReadBack(text, job);
    EXPECT_EQ(read.Data.ThirdOctaveTL[0], saved.Data.ThirdOctaveTL[0]);
    EXPECT_EQ(read.Data.OctaveTL[0][3], 1.5e-22);
    EXPECT_EQ(read.Data.OctaveTL[0][4], 30);
}

// Whatever the calculator accepts reads back as it was: areas and values with more digits
// than 17 decimals keep, the largest area, names with blanks, tabs and letters beyond
// ASCII up to 13 characters.
TEST(CompositeFile, EverythingTheCalculatorAcceptsReadsBackExactly)
{
    TCompositeTL saved;
    const double areas[] = {1e-20, 0.012345678901234568, MaximumElementArea, 0, 7.0 / 3.0, 4.9e-324};
    const char* names[] = {"  leading", "trailing  ", "Fen\u00eatre c\u00f4t\u00e9s", "tab\there", "", "[Areas]"};
    for (std::size_t i = 0; i < std::size(areas); ++i) {
        saved.State.ElementNames[i] = names[i];
        saved.State.InUse[i] = true;
        saved.Data.Areas[i] = areas[i];
        saved.Data.ThirdOctaveTL[i] = RisingThirds(0.0123456789012345678 * static_cast<double>(i + 1), 1.0 / 7.0);
        for (std::size_t k = 0; k < 10; ++k)
            saved.Data.OctaveTL[i][k] = 1e-9 + 1.0 / static_cast<double>(k + 3);
    }
    ASSERT_EQ(saved.State.ElementNames[2].str(), "Fen\u00eatre c\u00f4t\u00e9s"); // 13 characters, kept whole
    TJobInfo job;
    const TCompositeTL read = ReadBack(CompositeFileText(saved, TJobInfo{}, Header), job);
    EXPECT_EQ(read.State.ElementNames, saved.State.ElementNames);
    EXPECT_EQ(read.State.InUse, saved.State.InUse);
    for (std::size_t i = 0; i < CompositeLineCount; ++i) {
        EXPECT_EQ(read.Data.Areas[i], saved.Data.Areas[i]) << i;
        EXPECT_EQ(read.Data.ThirdOctaveTL[i], saved.Data.ThirdOctaveTL[i]) << i;
        for (std::size_t k = 0; k < 10; ++k) // the 16 kHz octave is not kept by the file
            EXPECT_EQ(read.Data.OctaveTL[i][k], saved.Data.OctaveTL[i][k]) << i << " " << k;
    }
    // Values that 17 decimals give back keep the layout of the file.
    const std::vector<std::string> lines = SplitText(CompositeFileText(saved, TJobInfo{}, Header), "\r\n");
    EXPECT_EQ(lines[33], "1000000.00000000000000000");
    EXPECT_EQ(lines[34], "      0.00000000000000000");
}

TEST(CompositeFile, AnAreaBeyondTheLargestIsRefused)
{
    TCompositeTL saved;
    PutFlatLine(saved, 0, "wall", 10, 40);
    std::string text = CompositeFileText(saved, TJobInfo{}, Header);
    text.replace(text.find("     10.00000000000000000"), 25, "  1e300");
    TCompositeTL read;
    TJobInfo job;
    std::istringstream in(text);
    try {
        ReadCompositeFile(in, read, job);
        ADD_FAILURE() << "an area of 1e300 was read";
    } catch (const EngineError& error) {
        EXPECT_EQ(std::string(error.what()), "The file gives element 1 an area larger than 1000000");
    }
    EXPECT_EQ(read.Data.Areas[0], 0);
}

// A file of the older layout: ten elements, no headings after the job section.
std::string TenElementFile(const std::string& versionLine)
{
    std::string text = "[Composite TL Calculator File old.crv]\r\n" + versionLine + "\r\n";
    text += std::string(36, ' ') + "\r\n";
    for (int k = 0; k < 10; ++k)
        text += "\r\n";
    text += "1 rest of the line\r\n";
    for (int line = 0; line < 10; ++line)
        text += "Old " + std::to_string(line + 1) + "\r\n";
    for (int line = 0; line < 10; ++line)
        text += std::to_string(line + 1) + ".5 "; // the areas, then the octaves, as one stream
    text += "\r\n";
    for (int line = 0; line < 10; ++line) {
        for (int k = 0; k < 10; ++k)
            text += " " + std::to_string(20 + line);
        text += "\r\n";
    }
    for (int line = 0; line < 10; ++line)
        for (int b = 0; b < 28; ++b)
            text += std::to_string(30 + line) + "\r\n";
    text += "1\r\n0\r\n";
    text += "1 1 1 1 1 1 1 1 0 1\r\n";
    return text;
}

TEST(CompositeFile, TheOlderLayoutFillsTenLinesAndEmptiesTheOthers)
{
    TCompositeTL composite = FullComposite();
    composite.State.InUse = {};
    composite.State.InUse[12] = true;
    TJobInfo job;
    std::istringstream in(TenElementFile("6.4  4"));
    ReadCompositeFile(in, composite, job);
    EXPECT_EQ(composite.State.LoadedFileVersion, 6404);
    EXPECT_EQ(composite.Data.CalculationType, CompositeThirdOctaveData);
    EXPECT_EQ(composite.State.ElementNames[9], "Old 10");
    EXPECT_EQ(composite.Data.Areas[9], 10.5);
    EXPECT_EQ(composite.Data.OctaveTL[9][0], 29);
    EXPECT_EQ(composite.Data.ThirdOctaveTL[9][27], 39);
    EXPECT_FALSE(composite.State.InUse[8]);
    EXPECT_TRUE(composite.State.InUse[9]);
    EXPECT_TRUE(composite.State.AreaEdited);
    EXPECT_FALSE(composite.State.ShowElementPlots);
    for (std::size_t i = 10; i < CompositeLineCount; ++i) {
        EXPECT_FALSE(composite.State.InUse[i]) << i;
        EXPECT_EQ(composite.State.ElementNames[i], "") << i;
        EXPECT_EQ(composite.Data.Areas[i], 0) << i;
        EXPECT_EQ(composite.Data.ThirdOctaveTL[i], spectrum{}) << i;
    }
}

// Stored files meant 0 dB as 0 dB: every line a file holds has its transmission loss, and
// one of 0 dB with an area is an opening in the composite.
TEST(CompositeFile, TheLinesOfAFileCountAsTheirValuesSay)
{
    TCompositeTL saved;
    PutFlatLine(saved, 0, "wall", 9, 60);
    saved.State.InUse[1] = true;
    saved.Data.Areas[1] = 1; // an area and nothing else: left out while it is typed
    CompositeCalculate(saved, {0, 0});
    ASSERT_TRUE(LeftOutOfComposite(saved.Data, 1));
    TJobInfo job;
    // The line left out stays left out: the wall alone gives its own 60 dB, not an open hole's 10.
    TCompositeTL read = ReadBack(CompositeFileText(saved, TJobInfo{}, Header), job);
    CompositeCalculate(read, {0, 0});
    EXPECT_TRUE(read.State.InUse[1]);
    EXPECT_EQ(read.Data.Areas[1], 1);
    EXPECT_TRUE(LeftOutOfComposite(read.Data, 1));
    EXPECT_NEAR(read.Data.CompositeThirdOctaveTL[14], 60.0, 0.005);

    // A line typed as 0 dB is an open hole, and so is a line of zeros that a file written
    // before the flag marks plainly in use.
    std::string older = CompositeFileText(saved, TJobInfo{}, Header);
    const std::size_t flags = older.rfind("  1  2  0");
    ASSERT_NE(flags, std::string::npos) << "the second line flagged in use without a loss";
    older.replace(flags, 6, "  1  1");
    saved.Data.TLEntered[1] = true;
    for (const std::string& text : {CompositeFileText(saved, TJobInfo{}, Header), older}) {
        read = ReadBack(text, job);
        CompositeCalculate(read, {0, 0});
        EXPECT_TRUE(TakesPartInComposite(read.Data, 1));
        // 10·log10(10 / (9·10^−6 + 1)) = 10.00
        EXPECT_NEAR(read.Data.CompositeThirdOctaveTL[14], 10.0, 0.005);
    }

    // The older layout gives lines 1 to 10 theirs; the lines it empties have none.
    std::istringstream in(TenElementFile("6.4  4"));
    ReadCompositeFile(in, read, job);
    for (int line = 0; line < CompositeLineCount; ++line)
        EXPECT_EQ(HasTransmissionLoss(read.Data, line), line < 10) << line;
}

TEST(CompositeFile, TheVersionLineChoosesTheLayout)
{
    struct Case {
        const char* VersionLine;
        int Version;
        bool Older;
    };
    TCompositeTL fourteen;
    PutFlatLine(fourteen, 0, "new", 2, 33);
    for (const Case& c : {Case{"6.4  4", 6404, true}, Case{"6.4  5", 6405, false}, Case{"8.0 12", 8012, false}}) {
        // The heading's file name is not read: another one does not matter.
        std::string file = CompositeFileText(fourteen, TJobInfo{}, {"another name.crv", "8.0", 12});
        file.replace(file.find("8.0 12"), 6, c.VersionLine);
        if (c.Older)
            file = TenElementFile(c.VersionLine);
        TJobInfo job;
        const TCompositeTL read = ReadBack(file, job);
        EXPECT_EQ(read.State.LoadedFileVersion, c.Version) << c.VersionLine;
        EXPECT_EQ(read.State.ElementNames[0], c.Older ? "Old 1" : "new") << c.VersionLine;
    }
}

TEST(CompositeFile, ReadingKeepsWhatTheFileDoesNotDecide)
{
    TCompositeTL saved;
    saved.State.ElementNames[0] = "Short";
    std::string text = CompositeFileText(saved, TJobInfo{}, Header);
    text.replace(text.find("Short"), 5, "A name well over thirteen");
    text.replace(text.find("[Calculation type]\r\n1"), 21, "[Calculation type]\r\n7");
    TCompositeTL read;
    read.Data.CalculationType = CompositeOctaveData;
    std::istringstream in(text);
    TJobInfo job;
    ReadCompositeFile(in, read, job);
    EXPECT_EQ(read.Data.CalculationType, CompositeOctaveData); // 7 is no calculation type
    EXPECT_EQ(read.State.ElementNames[0], "A name well o");
}

TEST(CompositeFile, AFileThatCannotBeReadChangesNothing)
{
    TCompositeTL saved;
    PutFlatLine(saved, 0, "wall", 10, 40);
    const std::string good = CompositeFileText(saved, TJobInfo{}, Header);
    std::string negativeArea = good;
    negativeArea.replace(negativeArea.find("     10.0"), 9, "    -10.0");
    std::string notANumber = good;
    notANumber.replace(notANumber.find("40.00000000000000000"), 5, "forty");
    const std::string cases[] = {good.substr(0, good.size() / 2), negativeArea, notANumber, "8.0 12\r\n",
                                 "[x]\r\nX.Y 12\r\n"};
    for (const std::string& text : cases) {
        TCompositeTL current;
        PutFlatLine(current, 5, "kept", 3, 25);
        TJobInfo job;
        job.JobName = "kept";
        const TCompositeTL before = current;
        std::istringstream in(text);
        EXPECT_THROW(ReadCompositeFile(in, current, job), EngineError);
        EXPECT_EQ(current.State.ElementNames, before.State.ElementNames);
        EXPECT_EQ(current.Data.Areas, before.Data.Areas);
        EXPECT_EQ(current.State.LoadedFileVersion, 0);
        EXPECT_EQ(job.JobName, "kept");
    }
}

// A transmission loss beyond the one typing and pasting stop at is refused in any band the
// file stores, naming the element and the band; what was shown stays. Up to the bound, and
// below zero (a leak's result can be), a loss reads back as it was.
TEST(CompositeFile, ATransmissionLossBeyondTheLargestIsRefused)
{
    struct Case {
        int Line;
        bool Octave;
        std::size_t Band;
        double Value;
        const char* Refusal;
    };
    const Case cases[] = {
        {0, false, 0, 1.797e308,
         "element 1 a transmission loss larger than 200 dB in the one-third octave of 20 Hz"},
        {13, false, 27, 1.797e308,
         "element 14 a transmission loss larger than 200 dB in the one-third octave of 10000 Hz"},
        {4, false, 4, 200.5,
         "element 5 a transmission loss larger than 200 dB in the one-third octave of 50 Hz"},
        {4, false, 24, 200.5,
         "element 5 a transmission loss larger than 200 dB in the one-third octave of 5000 Hz"},
        {0, true, 0, 200.5, "element 1 a transmission loss larger than 200 dB in the octave of 16 Hz"},
        {13, true, 9, 1.797e308,
         "element 14 a transmission loss larger than 200 dB in the octave of 8000 Hz"},
        {2, true, 2, 1.797e308, "element 3 a transmission loss larger than 200 dB in the octave of 63 Hz"},
        {2, true, 8, 200.5, "element 3 a transmission loss larger than 200 dB in the octave of 4000 Hz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Refusal);
        TCompositeTL saved;
        PutFlatLine(saved, c.Line, "wall", 10, 40);
        auto& band = c.Octave ? saved.Data.OctaveTL[static_cast<std::size_t>(c.Line)][c.Band]
                              : saved.Data.ThirdOctaveTL[static_cast<std::size_t>(c.Line)][c.Band];
        band = c.Value;
        const std::string text = CompositeFileText(saved, TJobInfo{}, Header);
        TCompositeTL current;
        PutFlatLine(current, 6, "kept", 3, 25);
        const TCompositeTL before = current;
        TJobInfo job;
        job.JobName = "kept";
        std::istringstream in(text);
        try {
            ReadCompositeFile(in, current, job);
            ADD_FAILURE() << "the file was read";
        } catch (const EngineError& error) {
            EXPECT_EQ(std::string(error.what()), std::string("The file gives ") + c.Refusal);
        }
        EXPECT_TRUE(SameLines(current, before));
        EXPECT_EQ(job.JobName, "kept");
    }

    // The older layout is held to the same bound.
    std::string older = TenElementFile("6.4  4");
    older.replace(older.rfind("39\r\n"), 2, "200.5");
    TCompositeTL current;
    TJobInfo job;
    std::istringstream in(older);
    try {
        ReadCompositeFile(in, current, job);
        ADD_FAILURE() << "the older file was read";
    } catch (const EngineError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "The file gives element 10 a transmission loss larger than 200 dB "
                  "in the one-third octave of 10000 Hz");
    }
    EXPECT_EQ(current.State.LoadedFileVersion, 0);

    TCompositeTL bounded;
    PutFlatLine(bounded, 0, "wall", 10, 40);
    bounded.Data.ThirdOctaveTL[0][4] = MaximumElementTL;
    bounded.Data.OctaveTL[0][9] = MaximumElementTL;
    bounded.Data.ThirdOctaveTL[0][27] = -0.00019870830108359303;
    const TCompositeTL read = ReadBack(CompositeFileText(bounded, TJobInfo{}, Header), job);
    EXPECT_EQ(read.Data.ThirdOctaveTL[0], bounded.Data.ThirdOctaveTL[0]);
    EXPECT_EQ(read.Data.OctaveTL[0][9], MaximumElementTL);
}

TEST(CompositeFile, SavingReplacesTheFileWhole)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "orvel_composite_file_test";
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "facade.crv";
    {
        std::ofstream old(path);
        old << "an older file that is much longer than the one written over it\n";
    }
    TCompositeTL saved = FullComposite();
    TWatchedFile watched;
    SaveCompositeFile(watched, path, saved, TJobInfo{}, Header, {});
    TCompositeTL read;
    TJobInfo job;
    OpenCompositeFile(path, read, job);
    EXPECT_EQ(read.Data.ThirdOctaveTL, saved.Data.ThirdOctaveTL);
    EXPECT_THROW(SaveCompositeFile(watched, folder / "missing" / "x.crv", saved, TJobInfo{}, Header, {}),
                 EngineError);
    EXPECT_THROW(OpenCompositeFile(folder / "missing.crv", read, job), EngineError);
    std::filesystem::remove_all(folder);
}

TEST(CompositeFile, AFileFarLargerThanACompositeIsRefusedUnread)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "orvel_composite_size_test";
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "huge.crv";
    TCompositeTL saved;
    PutFlatLine(saved, 0, "wall", 10, 40);
    // A good file but for a job line a megabyte long, whose fields the reader would cut.
    std::string text = CompositeFileText(saved, TJobInfo{}, Header);
    const std::size_t notes = text.find("\r\n", text.find("\r\n", text.find("\r\n") + 2) + 2) + 2;
    text.insert(notes, std::string(CompositeFileSizeLimit, 'x'));
    std::ofstream(path, std::ios::binary) << text;
    {
        TCompositeTL cut;
        TJobInfo job;
        std::istringstream in(text);
        ReadCompositeFile(in, cut, job);
        ASSERT_EQ(cut.State.ElementNames[0], "wall");
    }
    TCompositeTL read;
    PutFlatLine(read, 4, "kept", 3, 25);
    TJobInfo readJob;
    try {
        OpenCompositeFile(path, read, readJob);
        ADD_FAILURE() << "the file was read";
    } catch (const EngineError& error) {
        EXPECT_NE(std::string(error.what()).find("more than the 1 MB a composite file may hold"), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(read.State.ElementNames[4], "kept");
    EXPECT_EQ(read.State.ElementNames[0], "");

    // Opening a named pipe would wait for a writer for ever, even one put in place of the
    // file after it was looked at; what was shown stays.
    const std::filesystem::path pipe = folder / "pipe.crv";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(ErrorWithin([&] { OpenCompositeFile(pipe, read, readJob); }, pipe),
              "Cannot open " + pipe.string() + ": it is not a regular file");
    EXPECT_EQ(read.State.ElementNames[4], "kept");
    std::filesystem::remove_all(folder);
}

} // namespace
