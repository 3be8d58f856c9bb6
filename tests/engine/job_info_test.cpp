/*
 * Tests the job record TJobInfo through InitJobInfo, its fixed-width text section and its XML
 * element. The text tests show that fields are written right-aligned to fixed widths and read back
 * with their padding. The XML tests show that long fields are cut, that any line break splits
 * notes, and that missing elements leave fields alone. A malformed element throws EngineError
 * before anything in the record changes.
 */
#include "engine/engine_error.h"
#include "engine/job_info.h"
#include "tests/fixtures/member_comparisons.h"
#include "tests/fixtures/text_section_round_trip.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Fills every field, including the first and tenth note lines and a Notes list with an empty
// middle line, so round trips can lose nothing unnoticed.
TJobInfo SampleJob()
{
    TJobInfo job;
    InitJobInfo(job);
    job.JobNo = "12";
    job.JobName = "Überbau Nord";
    job.Date = "13/12/26";
    job.Initials = "JS";
    job.NoteLines[0] = "First note";
    job.NoteLines[9] = "Last note";
    job.Notes = {"Line one", "", "Line three"};
    return job;
}

// A project document whose header (root child 0) holds `header` as XML text.
pugi::xml_document ProjectWithHeader(const std::string& header)
{
    pugi::xml_document document;
    const std::string text =
        "<OrvelConstruction><Header>" + header + "</Header><Construction/></OrvelConstruction>";
    // parse_ws_pcdata_single keeps element text that is only whitespace, so single-blank values
    // survive parsing.
    EXPECT_TRUE(document.load_string(text.c_str(), pugi::parse_default | pugi::parse_ws_pcdata_single));
    return document;
}

} // namespace

TEST(JobInfo, InitBlanksTheFieldsButKeepsTheDate)
{
    TJobInfo job = SampleJob();
    // Init blanks the fields to a single space rather than an empty string, and it leaves Date
    // alone.
    InitJobInfo(job);
    EXPECT_EQ(job.JobNo, " ");
    EXPECT_EQ(job.JobName, " ");
    EXPECT_EQ(job.Initials, " ");
    EXPECT_EQ(job.Date, "13/12/26");
    EXPECT_TRUE(job.NoteLines[0].empty());
    EXPECT_TRUE(job.Notes.empty());
}

TEST(JobInfo, TextSectionKeepsTheAlignmentBlanks)
{
    const TJobInfo job = SampleJob();
    const auto [first, read] = WriteAndReadBack(job, WriteJobInfoText, ReadJobInfoText);
    // The fields are padded on the left to fixed widths: 7 for JobNo, 20 characters for JobName
    // (the Ü counts as one), 9 for Date and 2 for Initials.
    EXPECT_EQ(first, "     12        Überbau Nord 13/12/26JS");
    EXPECT_EQ(read.JobNo, "     12");
    EXPECT_EQ(read.JobName, "        Überbau Nord");
    EXPECT_EQ(read.Date, " 13/12/26");
    EXPECT_EQ(read.Initials, "JS");
    EXPECT_EQ(read.NoteLines, job.NoteLines);
}

TEST(JobInfo, TruncatedTextSectionChangesNothing)
{
    TJobInfo job = SampleJob();
    // The section holds only one note line, fewer than the record's NoteLines. The read must throw
    // and must not have assigned the JobNo it had already parsed.
    std::istringstream text("     12           Warehouse 13/12/26JS\r\nonly one note\r\n");
    EXPECT_THROW(ReadJobInfoText(job, text), EngineError);
    EXPECT_EQ(job.JobNo, "12");
}

TEST(JobInfo, XmlRoundTrip)
{
    const TJobInfo job = SampleJob();
    pugi::xml_document document;
    pugi::xml_node header = document.append_child("OrvelConstruction").append_child("Header");
    WriteJobInfoXml(job, header);
    std::ostringstream saved;
    // The document is saved indented and then reparsed with the whitespace flag, as a file on disk
    // would be.
    document.save(saved, "  ");
    pugi::xml_document reopened;
    ASSERT_TRUE(
        reopened.load_string(saved.str().c_str(), pugi::parse_default | pugi::parse_ws_pcdata_single));

    TJobInfo read;
    InitJobInfo(read);
    ReadJobInfoXml(read, reopened);
    // NoteLines are not among the compared members.
    ExpectEqualMembers(read, job, &TJobInfo::JobNo, &TJobInfo::JobName, &TJobInfo::Date, &TJobInfo::Initials,
                       &TJobInfo::Notes);
}

TEST(JobInfo, XmlFieldsAreCutAndNotesTakeAnyLineBreak)
{
    auto document =
        ProjectWithHeader("<JobInfo><JobNo>123456789</JobNo><JobName>A name far longer than twenty</JobName>"
                          "<Notes>one\r\ntwo\rthree\nfour</Notes></JobInfo>");
    TJobInfo job = SampleJob();
    ReadJobInfoXml(job, document);
    // JobNo is cut to 7 characters and JobName to 20, the text widths. CRLF, a lone CR and a lone
    // LF all split the notes alike.
    EXPECT_EQ(job.JobNo, "1234567");
    EXPECT_EQ(job.JobName, "A name far longer th");
    EXPECT_EQ(job.Notes, (std::vector<std::string>{"one", "two", "three", "four"}));
}

TEST(JobInfo, MissingElementsKeepWhatTheRecordHeld)
{
    TJobInfo job = SampleJob();
    // Without any JobInfo element, every field, the notes included, keeps its value.
    auto withoutJob = ProjectWithHeader("<ProgramData/>");
    ReadJobInfoXml(job, withoutJob);
    EXPECT_EQ(job.JobNo, "12");
    EXPECT_EQ(job.Notes.size(), 3u);

    auto partial = ProjectWithHeader("<JobInfo><JobName>New name</JobName></JobInfo>");
    ReadJobInfoXml(job, partial);
    EXPECT_EQ(job.JobName, "New name");
    EXPECT_EQ(job.JobNo, "12");
    EXPECT_EQ(job.Date, "13/12/26");
    EXPECT_EQ(job.Initials, "JS");
    EXPECT_EQ(job.Notes.size(), 3u);
    EXPECT_EQ(job.NoteLines[0], "First note");
}

TEST(JobInfo, MalformedElementIsReportedAndNothingChanges)
{
    // Formerly any failure replaced the header with placeholder letters and said nothing.
    TJobInfo job = SampleJob();
    // A child element inside JobName makes it malformed. JobNo 77 comes before it and is still not
    // applied, so the read is all or nothing.
    auto document = ProjectWithHeader("<JobInfo><JobNo>77</JobNo><JobName><b>bold</b></JobName></JobInfo>");
    try {
        ReadJobInfoXml(job, document);
        FAIL();
    } catch (const EngineError& e) {
        EXPECT_NE(std::string(e.what()).find("JobInfo/JobName"), std::string::npos) << e.what();
    }
    EXPECT_EQ(job.JobNo, "12");
    EXPECT_EQ(job.JobName, "Überbau Nord");
    EXPECT_EQ(job.NoteLines[0], "First note");
}
