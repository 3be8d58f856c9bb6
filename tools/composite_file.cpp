#include "tools/composite_file.h"

#include "engine/engine_error.h"
#include "engine/file_read.h"
#include "engine/file_size_limit.h"
#include "engine/number_format.h"
#include "engine/text_helpers.h"
#include "engine/text_section.h"

#include <cmath>
#include <span>
#include <sstream>
#include <vector>

namespace {

constexpr const char* LineEnd = "\r\n";
constexpr int RealWidth = 25;
constexpr int RealDecimals = 17;
constexpr int OctavesStored = 10; // 16 Hz to 8 kHz; the 16 kHz entry is not stored
constexpr int OlderLineCount = 10;

// A real in its field with 17 decimals, or the decimals it needs to read back as it was
// (a tiny area, many digits below the first).
std::string Real(double value)
{
    return FormatExactField(value, RealWidth, RealDecimals);
}

// Reals side by side in their fields; a value that fills its field is kept apart from
// the one before it by a blank, so that a reader can tell them apart.
std::string RealsLine(std::span<const double> values)
{
    std::string line;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string field = Real(values[i]);
        if (i > 0 && field.front() != ' ')
            line += ' ';
        line += field;
    }
    return line;
}

// A line in use whose transmission loss was never entered: the file keeps it left out
// rather than read back as an open hole of 0 dB. Any flag but 0 means in use.
constexpr int InUseWithoutTransmissionLoss = 2;

std::string Flag(bool value)
{
    return value ? "1" : "0";
}

// The job section as the engine writes it, with the file's line ends.
std::string JobText(const TJobInfo& job)
{
    std::ostringstream out;
    WriteJobInfoText(job, out);
    std::string text;
    for (char c : out.str()) {
        if (c == '\n')
            text += LineEnd;
        else
            text += c;
    }
    return text;
}

void ReadNames(TextSectionReader& reader, TCompositeTL& composite, int count)
{
    for (int line = 0; line < count; ++line)
        composite.State.ElementNames[static_cast<std::size_t>(line)] = reader.ReadLine("the element names");
}

// The two display flags, and whether each of the file's `lines` lines is in use.
template <int lines> void ReadDisplayState(TextSectionReader& reader, TCompositeTL& composite)
{
    composite.State.AreaEdited = reader.ReadRealLine("the display information") != 0;
    composite.State.ShowElementPlots = reader.ReadRealLine("the display information") != 0;
    std::array<double, lines> inUse{};
    reader.ReadRealsLine(inUse, "the lines in use");
    for (std::size_t i = 0; i < inUse.size(); ++i) {
        composite.State.InUse[i] = inUse[i] != 0;
        if (inUse[i] == InUseWithoutTransmissionLoss)
            composite.Data.TLEntered[i] = false;
    }
}

void TakeCalculationType(long long type, TCompositeTL& composite)
{
    if (type == CompositeOctaveData || type == CompositeThirdOctaveData)
        composite.Data.CalculationType = static_cast<std::uint8_t>(type);
}

void ReadFourteenElements(TextSectionReader& reader, TCompositeTL& composite)
{
    TCompositeTLData& data = composite.Data;
    reader.ReadLine("the calculation type heading");
    TakeCalculationType(reader.ReadIntegerLine("the calculation type"), composite);
    reader.ReadLine("the element names heading");
    ReadNames(reader, composite, CompositeLineCount);
    reader.ReadLine("the areas heading");
    for (double& area : data.Areas)
        area = reader.ReadRealLine("the areas");
    reader.ReadLine("the octave heading");
    for (OctSpectrum& octaves : data.OctaveTL)
        reader.ReadRealsLine(std::span(octaves).first(OctavesStored), "the octave values");
    reader.ReadLine("the one-third-octave heading");
    for (spectrum& thirds : data.ThirdOctaveTL)
        reader.ReadRealsLine(thirds, "the one-third-octave values");
    // A file's values count as they stand: 0 dB was meant as 0 dB.
    data.TLEntered.fill(true);
    reader.ReadLine("the display heading");
    ReadDisplayState<CompositeLineCount>(reader, composite);
}

// Ten elements without headings; the lines after them are emptied rather than mixed into
// the file's composite.
void ReadTenElements(TextSectionReader& reader, TCompositeTL& composite)
{
    TCompositeTLData& data = composite.Data;
    TakeCalculationType(reader.ReadIntegerLine("the calculation type"), composite);
    ReadNames(reader, composite, OlderLineCount);
    std::vector<double> stream(OlderLineCount + OlderLineCount * OctavesStored);
    reader.ReadRealsLine(stream, "the areas and octave values");
    for (int line = 0; line < OlderLineCount; ++line) {
        const auto i = static_cast<std::size_t>(line);
        data.Areas[i] = stream[i];
        for (std::size_t b = 0; b < OctavesStored; ++b)
            data.OctaveTL[i][b] = stream[OlderLineCount + i * OctavesStored + b];
    }
    for (int line = 0; line < OlderLineCount; ++line) {
        for (double& value : data.ThirdOctaveTL[static_cast<std::size_t>(line)])
            value = reader.ReadRealLine("the one-third-octave values");
        data.TLEntered[static_cast<std::size_t>(line)] = true;
    }
    ReadDisplayState<OlderLineCount>(reader, composite);
    for (int line = OlderLineCount; line < CompositeLineCount; ++line) {
        EmptyLine(composite, line);
        composite.State.ElementNames[static_cast<std::size_t>(line)] = "";
    }
}

void RequireUsableAreas(const TCompositeTLData& data)
{
    for (std::size_t i = 0; i < data.Areas.size(); ++i) {
        if (data.Areas[i] < 0)
            throw EngineError("The file gives element " + std::to_string(i + 1) + " a negative area");
        if (!UsableElementArea(data.Areas[i]))
            throw EngineError("The file gives element " + std::to_string(i + 1) + " an area larger than " +
                              FormatGeneral(MaximumElementArea));
    }
}

// A transmission loss above the bound that typing and pasting keep to would fill the chart
// and hide every other curve. Every band the file stores is checked, the bands the window
// does not show included.
void RequireBoundedTransmissionLosses(const TCompositeTLData& data)
{
    for (std::size_t i = 0; i < data.ThirdOctaveTL.size(); ++i) {
        const std::string band =
            BandAboveMaximumTL(data.ThirdOctaveTL[i], std::span(data.OctaveTL[i]).first(OctavesStored));
        if (!band.empty())
            throw EngineError("The file gives element " + std::to_string(i + 1) +
                              " a transmission loss larger than " + FormatGeneral(MaximumElementTL) +
                              " dB in the " + band);
    }
}

} // namespace

std::string CompositeSectionsText(const TCompositeTL& composite)
{
    const TCompositeTLData& data = composite.Data;
    const TCompositeTLState& state = composite.State;
    std::string text;
    auto line = [&text](const std::string& content) { text += content + LineEnd; };
    line("[Calculation type]");
    line(std::to_string(data.CalculationType));
    line("[Element names]");
    for (const ElementName& name : state.ElementNames)
        line(name.str());
    line("[Areas]");
    for (double area : data.Areas)
        line(Real(area));
    line("[1/1 Octaves]");
    for (const OctSpectrum& octaves : data.OctaveTL)
        line(RealsLine(std::span(octaves).first(OctavesStored)));
    line("[1/3 Octaves]");
    for (const spectrum& thirds : data.ThirdOctaveTL)
        line(RealsLine(thirds));
    line("[Display information]");
    line(Flag(state.AreaEdited));
    line(Flag(state.ShowElementPlots));
    for (std::size_t i = 0; i < state.InUse.size(); ++i) {
        const bool withoutLoss = state.InUse[i] && !data.TLEntered[i];
        text += PadLeft(withoutLoss ? std::to_string(InUseWithoutTransmissionLoss) : Flag(state.InUse[i]), 3);
    }
    return text;
}

std::string CompositeFileText(const TCompositeTL& composite, const TJobInfo& job, const TCompositeFileHeader& header)
{
    std::string text = "[Composite TL Calculator File " + header.FileName + "]" + LineEnd;
    text += header.ProgramVersion + PadLeft(std::to_string(header.ProgramRelease), 3) + LineEnd;
    text += JobText(job);
    text += CompositeSectionsText(composite) + LineEnd;
    return text;
}

bool SaveCompositeFile(TWatchedFile& watched, const std::filesystem::path& path, const TCompositeTL& composite,
                       const TJobInfo& job, const TCompositeFileHeader& header,
                       const std::function<bool()>& askToReplace)
{
    return SaveWatchedFile(watched, path, CompositeFileText(composite, job, header), CompositeFileSizeLimit,
                           askToReplace);
}

void ReadCompositeFile(std::istream& in, TCompositeTL& composite, TJobInfo& job)
{
    TCompositeTL read = composite;
    TJobInfo readJob = job;
    TextSectionReader header(in);
    header.ReadLine("the file heading");
    const std::string versionLine = header.ReadLine("the version line");
    const std::string version = versionLine.substr(0, 4);
    const std::string release = versionLine.size() > 4 ? versionLine.substr(4, 3) : std::string();
    read.State.LoadedFileVersion = VersionNumber(version, release);
    ReadJobInfoText(readJob, in);

    TextSectionReader reader(in);
    if (read.State.LoadedFileVersion > LastTenElementFileVersion)
        ReadFourteenElements(reader, read);
    else
        ReadTenElements(reader, read);
    RequireUsableAreas(read.Data);
    RequireBoundedTransmissionLosses(read.Data);
    composite = std::move(read);
    job = std::move(readJob);
}

TFileStamp OpenCompositeFile(const std::filesystem::path& path, TCompositeTL& composite, TJobInfo& job)
{
    std::string text;
    try {
        text = ReadRegularFile(path, CompositeFileSizeLimit, "composite");
    } catch (const EngineError& error) {
        throw EngineError("Cannot open " + path.string() + ": " + error.what());
    }
    std::istringstream in(text);
    ReadCompositeFile(in, composite, job);
    return StampOfBytes(text);
}
