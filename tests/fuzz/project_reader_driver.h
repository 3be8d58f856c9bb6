#pragma once

// Runs every element reader of the project file over one document and checks
// what a reader promises on any input: it either reads the element or raises
// EngineError, and when it raises, its record is left exactly as it was.
// Shared by the fuzz target and the corpus test.

#include "engine/construction_xml.h"
#include "engine/engine_error.h"
#include "engine/job_info.h"
#include "engine/leak_elements.h"
#include "engine/program_data_xml.h"
#include "engine/rain_elements.h"
#include "engine/simple_room.h"

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace project_reader_driver {

struct Outcome {
    int read = 0;      // readers that read their element
    int refused = 0;   // readers that raised EngineError
    std::string fault; // a broken promise, empty when none
};

// The leak element holds the leak and whether the element has one.
struct LeakElement {
    TLeakageParameters Leak;
    bool HasLeaks = false;
};

// The record's text as its writer makes it.
template <typename Record, typename Writer> std::string Text(const Record& record, Writer writer)
{
    pugi::xml_document document;
    std::ostringstream out;
    writer(record, document.append_child("Parent")).print(out, "", pugi::format_raw);
    return out.str();
}

template <typename Record, typename Writer, typename Reader>
void Check(Outcome& outcome, const char* name, Record record, Writer writer, Reader reader)
{
    const std::string before = Text(record, writer);
    try {
        reader(record);
    } catch (const EngineError&) {
        ++outcome.refused;
        if (Text(record, writer) != before && outcome.fault.empty())
            outcome.fault = std::string(name) + " changed its record and then raised";
        return;
    }
    ++outcome.read;
    try {
        Text(record, writer); // what was read can be written again
    } catch (const EngineError& error) {
        if (outcome.fault.empty())
            outcome.fault = std::string(name) + " read a value that cannot be written: " + error.what();
    }
}

inline Outcome ReadEverything(const pugi::xml_document& d)
{
    Outcome o;
    for (int i = -1; i <= 17; ++i) {
        Check(o, "SoundField", TSoundFieldSettings{}, WriteSoundFieldXml,
              [&](auto& r) { ReadSoundFieldXml(r, d, i); });
        Check(o, "ProgramData", TProgramData{}, WriteProgramDataXml,
              [&](auto& r) { ReadProgramDataXml(r, d, i); });
        Check(o, "Plate", TPlate{}, WritePlateXml, [&](auto& r) { ReadPlateXml(r, d, i); });
        Check(o, "Core", TCoreMaterial{}, WriteCoreXml, [&](auto& r) { ReadCoreXml(r, d, i, 0); });
        Check(o, "Core of a layer", TCoreMaterial{}, WriteCoreXml, [&](auto& r) { ReadCoreXml(r, d, 1, i); });
        Check(o, "Profile", TProfile{}, WriteProfileXml, [&](auto& r) { ReadProfileXml(r, d, i); });
        Check(o, "Absorber", TInfill{}, WriteAbsorberXml, [&](auto& r) { ReadAbsorberXml(r, d, i); });
        Check(o, "Cavity", TCavity{}, WriteCavityXml, [&](auto& r) { ReadCavityXml(r, d, i); });
        Check(o, "Facing", TFacingMaterial{}, WriteFacingXml, [&](auto& r) { ReadFacingXml(r, d, i); });
        Check(o, "TriplePanel", TTriplePanel{}, WriteTriplePanelXml,
              [&](auto& r) { ReadTriplePanelXml(r, d, i); });
        Check(o, "ReferenceSpectrum", spectrum{}, WriteReferenceSpectrumXml,
              [&](auto& r) { ReadReferenceSpectrumXml(r, d, i); });
        Check(o, "JobInfo", TJobInfo{}, WriteJobInfoXml, [&](auto& r) { ReadJobInfoXml(r, d, i); });
        Check(
            o, "RoomParametersRoom", TSimpleRoom{},
            [](const TSimpleRoom& r, pugi::xml_node p) { return WriteRoomParametersXml(r, p, "Room"); },
            [&](auto& r) { ReadRoomParametersXml(r, d, "Room", i); });
        Check(
            o, "LeakageParameters", LeakElement{},
            [](const LeakElement& r, pugi::xml_node p) {
                return WriteLeakageParametersXml(r.Leak, r.HasLeaks, p);
            },
            [&](auto& r) { ReadLeakageParametersXml(r.Leak, r.HasLeaks, d, i); });
        Check(o, "RainFallParameters", TRainFallParameters{}, WriteRainFallParametersXml,
              [&](auto& r) { ReadRainFallParametersXml(r, d, i); });
        // The older readers fill records that no writer writes; they must only not crash.
        try {
            TPanels old;
            ReadOldPlateXml(old, d, i);
            ++o.read;
        } catch (const EngineError&) {
            ++o.refused;
        }
    }
    Check(o, "Partition", TPartition{}, WritePartitionXml, [&](auto& r) { ReadPartitionXml(r, d); });
    return o;
}

inline Outcome ReadEverything(const std::uint8_t* data, std::size_t size)
{
    pugi::xml_document document;
    if (!document.load_buffer(data, size))
        return {};
    return ReadEverything(document);
}

} // namespace project_reader_driver
