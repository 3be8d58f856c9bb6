/*
 * Reads and writes the job header in two forms. A fixed-width text section carries the ten note
 * lines, and the XML element "JobInfo" carries the free notes. Both readers fill a copy of the job
 * and assign it only at the end, so a read that throws part way leaves `job` unchanged.
 */
#include "engine/job_info.h"

#include "engine/number_format.h"
#include "engine/text_helpers.h"
#include "engine/text_section.h"
#include "engine/xml_helpers.h"

#include <istream>
#include <ostream>

namespace {

// Splits a text into lines the way a string list takes its text: a final line break
// ends the last line rather than starting an empty one.
std::vector<std::string> SplitLines(const std::string& text)
{
    // A "\r\n" pair counts as one break, while a lone '\r' or '\n' each ends a line. For example,
    // "a\n\nb\n" gives "a", "" and "b".
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// Takes the first `count` characters off the front of `text`.
std::string TakeField(std::string& text, std::size_t count)
{
    // Exactly the characters the field took are erased, so a short header yields short or empty
    // trailing fields.
    std::string field = CutToLength(text, count);
    text.erase(0, field.size());
    return field;
}

} // namespace

void InitJobInfo(TJobInfo& job)
{
    // The date is not touched, so it keeps whatever the job held.
    job.JobNo = " ";
    job.JobName = " ";
    job.Initials = " ";
    job.NoteLines = {};
    job.Notes.clear();
}

void WriteJobInfoText(const TJobInfo& job, std::ostream& out)
{
    // The pad widths 7, 20 and 9 match the widths that ReadJobInfoText cuts. The initials stay
    // unpadded at the end of the line, where the reader takes the rest of the header.
    out << PadLeft(job.JobNo.str(), 7) << PadLeft(job.JobName.str(), 20) << PadLeft(job.Date.str(), 9)
        << job.Initials.str() << '\n';
    // The text form writes NoteLines; the free Notes go only to XML.
    for (const auto& line : job.NoteLines)
        out << line.str() << '\n';
}

void ReadJobInfoText(TJobInfo& job, std::istream& in)
{
    TextSectionReader reader(in);
    TJobInfo read = job;
    // The fields take the first 36 characters (7 + 20 + 9), so the initials begin at the 37th
    // character.
    std::string header = reader.ReadLine("the job section");
    read.JobNo = TakeField(header, 7);
    read.JobName = TakeField(header, 20);
    read.Date = TakeField(header, 9);
    read.Initials = header;
    // The reader reads exactly as many lines as NoteLines holds, which is ten.
    for (auto& line : read.NoteLines)
        line = reader.ReadLine("the job notes");
    job = std::move(read);
}

pugi::xml_node WriteJobInfoXml(const TJobInfo& job, pugi::xml_node parent)
{
    pugi::xml_node element = parent.append_child("JobInfo");
    AddXmlTextElement(element, "JobNo", job.JobNo.str());
    AddXmlTextElement(element, "JobName", job.JobName.str());
    AddXmlTextElement(element, "Date", job.Date.str());
    AddXmlTextElement(element, "Initials", job.Initials.str());
    std::string notes;
    // Every note ends with '\n'. SplitLines drops a final break, so the lines read back match the
    // lines written; ["a", ""] round-trips as "a\n\n".
    for (const auto& line : job.Notes)
        notes += line + '\n';
    AddXmlTextElement(element, "Notes", notes);
    return element;
}

void ReadJobInfoXml(TJobInfo& job, const pugi::xml_document& document, int section)
{
    const pugi::xml_node element = RootChild(document, section).child("JobInfo");
    // A missing element is not an error here; the job keeps what it held.
    if (!element)
        return;
    TJobInfo read = job;
    if (const auto text = ReadChildText(element, "JobNo", "JobInfo"))
        read.JobNo = *text;
    if (const auto text = ReadChildText(element, "JobName", "JobInfo"))
        read.JobName = *text;
    if (const auto text = ReadChildText(element, "Date", "JobInfo"))
        read.Date = *text;
    if (const auto text = ReadChildText(element, "Initials", "JobInfo"))
        read.Initials = *text;
    if (const auto text = ReadChildText(element, "Notes", "JobInfo"))
        read.Notes = SplitLines(*text);
    job = std::move(read);
}
