/*
 * Sets up, writes and reads a simple room: its volume, its reverberation time per band and its
 * absorption entries, both as line-based text and as a RoomParameters element in XML. The text
 * readers take the lines in the same order the writers put them out. Every reader fills a copy and
 * assigns it to the caller's object only at its end, so a read that raises leaves that object as
 * it was.
 */
#include "engine/simple_room.h"

#include "engine/input_ranges.h"

#include "engine/number_format.h"
#include "engine/text_section.h"
#include "engine/xml_helpers.h"

#include <istream>
#include <optional>
#include <ostream>

namespace {

// The XML holds only bands 4 to 24, 21 values; other bands of the spectrum are neither written to
// it nor read from it.
constexpr int FirstXmlBand = 4; // 50 Hz
constexpr int LastXmlBand = 24; // 5 kHz

} // namespace

void InitSoundAbsorption(TSoundAbsorption& absorption)
{
    absorption.FirstText.clear();
    absorption.SecondText.clear();
    absorption.ThirdText.clear();
    absorption.Kind = 0;
    absorption.Quantity = 1.0;
    // Only coefficients 2 to 8 are set here; any other entries keep what they held.
    for (int band = 2; band <= 8; ++band)
        absorption.Coefficients[band] = 0.1;
}

void InitSimpleRoom(TSimpleRoom& room, double volume, double reverberationTime)
{
    room.Volume = volume;
    room.ReverberationTimes.fill(reverberationTime);
    for (auto& absorption : room.Absorptions)
        InitSoundAbsorption(absorption);
}

void WriteSoundAbsorptionText(const TSoundAbsorption& absorption, std::ostream& out)
{
    // ThirdText comes first; ReadAbsorption reads the three texts in this same order.
    out << absorption.ThirdText << '\n' << absorption.FirstText << '\n' << absorption.SecondText << '\n';
    out << static_cast<int>(absorption.Kind) << '\n';
    out << FormatExactField(absorption.Quantity, 7, 1) << '\n';
    for (double coefficient : absorption.Coefficients)
        out << ' ' << FormatExactField(coefficient, 5, 2);
    out << '\n';
}

namespace {

void ReadAbsorption(TSoundAbsorption& a, TextSectionReader& reader)
{
    a.ThirdText = reader.ReadLine("an absorption entry");
    a.FirstText = reader.ReadLine("an absorption entry");
    a.SecondText = reader.ReadLine("an absorption entry");
    const long long kind = reader.ReadIntegerLine("the kind of an absorption entry");
    if (kind >= 0 && kind <= 2)
        a.Kind = static_cast<std::uint8_t>(kind); // another number keeps the kind
    a.Quantity = reader.ReadRealLine("the quantity of an absorption entry");
    reader.ReadRealsLine(a.Coefficients, "the coefficients of an absorption entry");
}

} // namespace

void ReadSoundAbsorptionText(TSoundAbsorption& absorption, std::istream& in)
{
    TextSectionReader reader(in);
    // Starting from the current entry is what lets a kind outside 0 to 2 keep the old kind.
    TSoundAbsorption read = absorption;
    ReadAbsorption(read, reader);
    absorption = std::move(read);
}

void WriteSimpleRoomText(const TSimpleRoom& room, std::ostream& out)
{
    out << FormatExactField(room.Volume, 8, 3) << '\n';
    for (double time : room.ReverberationTimes)
        out << FormatExactField(time, 6, 1) << ' ';
    out << '\n';
    for (const auto& absorption : room.Absorptions)
        WriteSoundAbsorptionText(absorption, out);
}

void ReadSimpleRoomText(TSimpleRoom& room, std::istream& in)
{
    TextSectionReader reader(in);
    TSimpleRoom read = room;
    read.Volume = reader.ReadRealLine("the room volume");
    reader.ReadRealsLine(read.ReverberationTimes, "the reverberation times");
    for (auto& absorption : read.Absorptions)
        ReadAbsorption(absorption, reader);
    room = std::move(read);
}

pugi::xml_node WriteRoomParametersXml(const TSimpleRoom& room, pugi::xml_node parent,
                                      const std::string& suffix)
{
    // `suffix` is added to the element name, so one parent can hold several RoomParameters
    // elements told apart by it.
    pugi::xml_node element = parent.append_child(("RoomParameters" + suffix).c_str());
    AddXmlGeneral(element, "Volume", room.Volume);
    AddXmlGeneral(element, "Length", room.Length);
    AddXmlGeneral(element, "Width", room.Width);
    AddXmlGeneral(element, "Height", room.Height);
    AddXmlGeneral(element, "SurfaceArea", room.SurfaceArea);
    pugi::xml_node times = element.append_child("ReverberationTimes");
    for (int band = FirstXmlBand; band <= LastXmlBand; ++band)
        AddXmlFixed(times, std::string(BandElementName(band)).c_str(),
                    room.ReverberationTimes[static_cast<std::size_t>(band)], 5, 1);
    return element;
}

void ReadRoomParametersXml(TSimpleRoom& room, const pugi::xml_document& document, const std::string& suffix,
                           int section)
{
    const std::string name = "RoomParameters" + suffix;
    // `section` picks the part of the document through RootChild; when the element is missing,
    // pugixml gives an empty node, and its children are empty nodes too.
    const pugi::xml_node element = RootChild(document, section).child(name.c_str());
    TSimpleRoom read = room;

    // The volume and the reverberation times stand or fall together.
    const std::optional<double> volume = ReadChildReal(element, "Volume", name);
    const pugi::xml_node times = element.child("ReverberationTimes");
    const std::string timesName = ChildPath(name, "ReverberationTimes");
    // `complete` stays true only when Volume, the ReverberationTimes element and all 21 band
    // values are present; gathering the times in `bands` keeps a partial set from reaching the
    // room.
    bool complete = volume.has_value() && times;
    spectrum bands = read.ReverberationTimes;
    for (int band = FirstXmlBand; band <= LastXmlBand; ++band) {
        const auto time = ReadChildReal(times, std::string(BandElementName(band)).c_str(), timesName);
        if (time)
            bands[static_cast<std::size_t>(band)] = *time;
        else
            complete = false;
    }
    if (complete) {
        read.Volume = *volume;
        read.ReverberationTimes = bands;
    } else {
        // Any gap resets the whole group: a file that lacks only the 5 kHz time still loses its
        // volume, which becomes 50, and bands 4 to 24 all become 1.0.
        read.Volume = 50.0;
        for (int band = FirstXmlBand; band <= LastXmlBand; ++band)
            read.ReverberationTimes[static_cast<std::size_t>(band)] = 1.0;
    }

    // A missing dimension or surface area becomes 1.0 on its own, whatever happened to the volume
    // group.
    read.Length = ReadChildReal(element, "Length", name).value_or(1.0);
    read.Width = ReadChildReal(element, "Width", name).value_or(1.0);
    read.Height = ReadChildReal(element, "Height", name).value_or(1.0);
    read.SurfaceArea = ReadChildReal(element, "SurfaceArea", name).value_or(1.0);
    // The range checks run after the defaults are filled in, so a default is checked like a read
    // value, each with its element path.
    CheckRange(InputRange::RoomVolume, read.Volume, ChildPath(name, "Volume"));
    for (int band = FirstXmlBand; band <= LastXmlBand; ++band)
        CheckRange(InputRange::ReverberationTime, read.ReverberationTimes[static_cast<std::size_t>(band)],
                   ChildPath(timesName, BandElementName(band)));
    CheckRange(InputRange::RoomDimension, read.Length, ChildPath(name, "Length"));
    CheckRange(InputRange::RoomDimension, read.Width, ChildPath(name, "Width"));
    CheckRange(InputRange::RoomDimension, read.Height, ChildPath(name, "Height"));
    CheckRange(InputRange::RoomSurfaceArea, read.SurfaceArea, ChildPath(name, "SurfaceArea"));
    room = std::move(read);
}
