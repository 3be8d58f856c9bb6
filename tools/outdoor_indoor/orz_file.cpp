#include "tools/outdoor_indoor/orz_file.h"

#include "tools/outdoor_indoor/outdoor_indoor_ranges.h"

#include "engine/engine_error.h"
#include "engine/file_read.h"
#include "engine/file_size_limit.h"
#include "engine/number_format.h"
#include "engine/text_section.h"

#include <cmath>
#include <limits>
#include <span>
#include <sstream>
#include <vector>

namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr std::size_t FirstFileOctave = 2; // 63 Hz
constexpr std::size_t LastFileOctave = 8;  // 4 kHz

// Lines are gathered with '\n' and given CR LF at the end, so the room block the engine
// writes follows the same rule.
std::string WithCrLf(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n')
            out += LineEnd;
        else
            out += c;
    }
    return out;
}

// A text that must stay on one line: a line break would shift every line after it.
std::string OneLine(std::string_view text)
{
    std::string line(text);
    for (char& c : line)
        if (c == '\r' || c == '\n')
            c = ' ';
    return line;
}

std::vector<std::string> CommentLines(std::string_view comment)
{
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < comment.size(); ++i) {
        const char c = comment[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < comment.size() && comment[i + 1] == '\n')
                ++i;
        } else {
            line += c;
        }
    }
    lines.push_back(line);
    return lines;
}

// The heading followed by nothing but blanks.
bool IsHeadingWithBlanks(std::string_view line)
{
    if (line.substr(0, IncidentLevelHeading.size()) != IncidentLevelHeading)
        return false;
    return line.find_first_not_of(' ', IncidentLevelHeading.size()) == std::string_view::npos;
}

// Inputs are written as they are held, so that they read back unchanged; the room
// levels, which an open calculates again, with the one decimal of their fields.
using NumberWriter = std::string (*)(double value, int width, int decimals);

void WriteBandLine(const spectrum& values, std::ostream& out, NumberWriter number = FormatExactField)
{
    for (double value : values)
        out << number(value, 5, 1) << ' ';
    out << '\n';
}

void WriteOctaveLine(const OctSpectrum& values, std::ostream& out, NumberWriter number = FormatExactField)
{
    for (std::size_t band = FirstFileOctave; band <= LastFileOctave; ++band)
        out << number(values[band], 5, 1) << ' ';
    out << '\n';
}

std::string IntegerField(std::int32_t value)
{
    return PadLeft(std::to_string(value), 3);
}

void WriteElement(const TFacadeElement& element, std::ostream& out)
{
    out << "[Description]\n" << OneLine(element.Description) << '\n';
    out << "[Area]\n" << FormatExactField(element.Area, 7, 2) << '\n';
    out << "[Transmission Loss]\n";
    WriteBandLine(element.R, out);
    WriteOctaveLine(element.Roct, out);
    out << "[facade shape level factor]\n";
    WriteBandLine(element.FacadeShapeLevelDifference, out);
    WriteOctaveLine(element.FacadeShapeLevelDifferenceOct, out);
    out << "[facade design and absorption parameters]\n";
    out << IntegerField(element.DesignType) << ' ' << IntegerField(element.AbsorptionType) << ' '
        << IntegerField(element.LineOfSightHeight) << '\n';
}

// ---------------------------------------------------------------------------------------
// Reading

void ReadOctaveLine(TextSectionReader& reader, OctSpectrum& values, std::string_view what)
{
    std::array<double, LastFileOctave - FirstFileOctave + 1> read{};
    reader.ReadRealsLine(read, what);
    for (std::size_t i = 0; i < read.size(); ++i)
        values[FirstFileOctave + i] = read[i];
}

// `values.size()` whole numbers, then the rest of the line is dropped.
void ReadIntegersLine(TextSectionReader& reader, std::span<std::int32_t> values, const std::string& what)
{
    std::vector<double> read(values.size());
    reader.ReadRealsLine(read, what);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double value = read[i];
        if (value != std::trunc(value) || value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max())
            throw EngineError("Format error in " + what + ": '" + FormatField(value, 0, 2) +
                              "' is not a valid integer value");
        values[i] = static_cast<std::int32_t>(value);
    }
}

void RequireClass(std::int32_t value, std::int32_t lo, std::int32_t hi, const std::string& what)
{
    if (value < lo || value > hi)
        throw EngineError("The " + what + " reads " + std::to_string(value) + "; it must lie between " +
                          std::to_string(lo) + " and " + std::to_string(hi) + ".");
}

void ReadElement(TextSectionReader& reader, TFacadeElement& element, int number)
{
    const std::string name = "element " + std::to_string(number);
    reader.ReadLine("the description heading of " + name);
    element.Description = reader.ReadLine("the description of " + name);
    reader.ReadLine("the area heading of " + name);
    element.Area = reader.ReadRealLine("the area of " + name);
    reader.ReadLine("the transmission-loss heading of " + name);
    reader.ReadRealsLine(element.R, "the transmission loss of " + name);
    ReadOctaveLine(reader, element.Roct, "the octave transmission loss of " + name);
    reader.ReadLine("the facade-shape heading of " + name);
    reader.ReadRealsLine(element.FacadeShapeLevelDifference, "the facade shape level difference of " + name);
    ReadOctaveLine(reader, element.FacadeShapeLevelDifferenceOct,
                   "the octave facade shape level difference of " + name);
    reader.ReadLine("the facade-design heading of " + name);
    std::array<std::int32_t, 3> design{};
    ReadIntegersLine(reader, design, "the facade design of " + name);
    RequireClass(design[0], FirstDesignType, LastDesignType, "facade shape of " + name);
    RequireClass(design[1], 0, ClassCount - 1, "roof absorption class of " + name);
    RequireClass(design[2], 0, ClassCount - 1, "line-of-sight class of " + name);
    element.DesignType = design[0];
    element.AbsorptionType = design[1];
    element.LineOfSightHeight = design[2];
}

// The comment: every line up to the heading that ends it, each as it stands (an empty
// line stays empty), so that a file read and saved unchanged keeps its bytes. A lone CR
// inside a line breaks it as the writer would, so that any other file settles after one
// save.
std::string ReadComment(std::istream& in)
{
    std::string comment;
    std::string line;
    for (;;) {
        if (!std::getline(in, line))
            throw EngineError("The file ends inside the comment: the line \"" +
                              std::string(IncidentLevelHeading) + "\" is missing.");
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line == IncidentLevelHeading)
            break;
        for (std::string part : CommentLines(line)) {
            if (IsHeadingWithBlanks(part))
                part.pop_back(); // written with one blank more than the comment held
            comment += part;
            comment += LineEnd;
        }
    }
    if (!comment.empty())
        comment.resize(comment.size() - LineEnd.size());
    return comment;
}

// The results the file does not hold are calculated again after an open, in the bands of
// the file's bandwidth only; a previous calculation's must not stay in the other bands, where
// the A-weighted level of one-third octaves would sum them.
void ForgetResultsNotInTheFile(TOutdoorIndoorCalc& calc)
{
    const TOutdoorIndoorCalc fresh = NewOutdoorIndoorCalc();
    calc.Rcombined = fresh.Rcombined;
    calc.LprevT0 = fresh.LprevT0;
    calc.LprevElementOct = fresh.LprevElementOct;
    calc.LprevOctT0 = fresh.LprevOctT0;
    for (std::size_t e = 0; e < calc.Facade.size(); ++e)
        calc.Facade[e].LprevElement = fresh.Facade[e].LprevElement;
}

} // namespace

std::string WriteOrzText(const TOutdoorIndoorCalc& calc)
{
    std::ostringstream out;
    out << "[Details]\n" << OneLine(calc.Title) << '\n';
    for (std::string line : CommentLines(calc.Comment)) {
        if (IsHeadingWithBlanks(line))
            line += ' ';
        out << line << '\n';
    }
    out << IncidentLevelHeading << '\n';
    WriteBandLine(calc.Lpinc, out);
    WriteOctaveLine(calc.LpincOct, out);
    out << "[Reverberant sound level]\n";
    WriteBandLine(calc.Lprev, out, FormatField);
    WriteOctaveLine(calc.LprevOct, out, FormatField);
    out << "[Reverberation Time]\n";
    WriteBandLine(calc.T, out);
    WriteOctaveLine(calc.TOct, out);
    for (const TFacadeElement& element : calc.Facade)
        WriteElement(element, out);
    out << "[Room Parameters]\n";
    WriteSimpleRoomText(calc.TheRoom, out);
    out << "[Settings]\n" << IntegerField(calc.Bandwidth) << IntegerField(calc.Standard) << '\n';
    return WithCrLf(out.str());
}

TOutdoorIndoorCalc ReadOrzText(std::string_view text, const TOutdoorIndoorCalc& previous)
{
    TOutdoorIndoorCalc calc = previous;
    std::istringstream in{std::string(text)};
    {
        TextSectionReader reader(in);
        reader.ReadLine("the first heading");
        calc.Title = reader.ReadLine("the title");
    }
    calc.Comment = ReadComment(in);

    TextSectionReader reader(in);
    reader.ReadRealsLine(calc.Lpinc, "the incident sound level");
    ReadOctaveLine(reader, calc.LpincOct, "the octave incident sound level");
    reader.ReadLine("the reverberant-level heading");
    reader.ReadRealsLine(calc.Lprev, "the reverberant sound level");
    ReadOctaveLine(reader, calc.LprevOct, "the octave reverberant sound level");
    reader.ReadLine("the reverberation-time heading");
    reader.ReadRealsLine(calc.T, "the reverberation times");
    ReadOctaveLine(reader, calc.TOct, "the octave reverberation times");
    for (int e = 0; e < FacadeElementCount; ++e)
        ReadElement(reader, calc.Facade[static_cast<std::size_t>(e)], e + 1);
    reader.ReadLine("the room heading");
    ReadSimpleRoomText(calc.TheRoom, in);

    TextSectionReader settings(in);
    settings.ReadLine("the settings heading");
    std::array<std::int32_t, 2> values{};
    ReadIntegersLine(settings, values, "the settings");
    RequireClass(values[0], OctaveBands, ThirdOctaveBands, "bandwidth");
    RequireClass(values[1], StandardEN12354, StandardASTME966, "standard");
    calc.Bandwidth = values[0];
    calc.Standard = values[1];
    // What the window would refuse to take is refused here too, its numbers named as the
    // file writes them.
    RequireOutdoorIndoorRanges(calc, '.');
    ForgetResultsNotInTheFile(calc);
    return calc;
}

TOutdoorIndoorCalc OpenOrzFile(const std::filesystem::path& path, const TOutdoorIndoorCalc& previous,
                               TFileStamp* stamp)
{
    try {
        const std::string text = ReadRegularFile(path, OutdoorIndoorFileSizeLimit, "calculation");
        TOutdoorIndoorCalc calc = ReadOrzText(text, previous);
        if (stamp != nullptr)
            *stamp = StampOfBytes(text);
        return calc;
    } catch (const EngineError& error) {
        throw EngineError("Cannot open " + path.string() + ": " + error.what());
    }
}

bool SaveOrzFile(TWatchedFile& watched, const std::filesystem::path& path, const TOutdoorIndoorCalc& calc,
                 const std::function<bool()>& askToReplace)
{
    return SaveWatchedFile(watched, path, WriteOrzText(calc), OutdoorIndoorFileSizeLimit, askToReplace);
}
