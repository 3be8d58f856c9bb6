#pragma once

#include "engine/short_string.h"

#include <pugixml.hpp>

#include <array>
#include <iosfwd>
#include <string>
#include <vector>

// The job header of a project: number, name, date, initials and notes.
struct TJobInfo {
    ShortString<7> JobNo;
    ShortString<20> JobName;
    ShortString<9> Date; // the main window stores today's date in the short date format
    ShortString<24> Initials;
    std::array<ShortString<120>, 10> NoteLines; // the notes as fixed lines, for text sections
    std::vector<std::string> Notes;             // the notes as free lines, for the project file
};

// JobNo, JobName and Initials a single blank, the note lines and notes empty; Date unchanged.
void InitJobInfo(TJobInfo& job);

// The job section of a calculator file: one line of fixed fields (number in 7
// characters, name in 20, date in 9, right-aligned, then the initials), then the ten
// note lines. The reader keeps the alignment blanks as part of the fields. It reads
// into a copy and changes `job` only when the whole section was read.
void WriteJobInfoText(const TJobInfo& job, std::ostream& out);
void ReadJobInfoText(TJobInfo& job, std::istream& in);

// The element "JobInfo" of the project header, appended to `parent`.
pugi::xml_node WriteJobInfoXml(const TJobInfo& job, pugi::xml_node parent);

// Reads "JobInfo" from root child `section` of a project file. A missing element or
// value keeps what `job` holds; a malformed value raises EngineError naming it, and
// then nothing of `job` changes.
void ReadJobInfoXml(TJobInfo& job, const pugi::xml_document& document, int section = 0);
