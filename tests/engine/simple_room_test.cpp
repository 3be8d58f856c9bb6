/*
 * Tests the room record: its init defaults, its text section and absorption lines, and its XML
 * element. SampleRoom sets a distinct value in each band so that a round trip shows any misplaced
 * band. ProjectWithHeader and ReadRoomElement wrap a fragment in the OrvelConstruction/Header
 * document that ReadRoomParametersXml searches. That search uses the suffix "Room", so the element
 * read is RoomParametersRoom. The error cases check that a failed read leaves the record
 * unchanged.
 */
#include "engine/engine_error.h"
#include "engine/simple_room.h"
#include "tests/fixtures/text_section_round_trip.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TSimpleRoom SampleRoom()
{
    TSimpleRoom room;
    InitSimpleRoom(room, 62.5, 0.8);
    room.Length = 5.25;
    room.Width = 4;
    room.Height = 2.7;
    room.SurfaceArea = 91.3;
    // Band b holds 0.1·(b+3), so each band differs; band 4 (50 Hz), for example, holds 0.7.
    for (std::size_t b = 0; b < room.ReverberationTimes.size(); ++b)
        room.ReverberationTimes[b] = 0.1 * static_cast<double>(b + 3);
    room.Absorptions[2].FirstText = "Carpet";
    room.Absorptions[2].SecondText = "on concrete";
    room.Absorptions[2].ThirdText = "Floor";
    room.Absorptions[2].Kind = 2;
    room.Absorptions[2].Quantity = 20.5;
    for (std::size_t b = 0; b < 28; ++b)
        room.Absorptions[2].Coefficients[b] = 0.01 * static_cast<double>(b);
    return room;
}

pugi::xml_document ProjectWithHeader(const std::string& header)
{
    pugi::xml_document document;
    const std::string text = "<OrvelConstruction><Header>" + header + "</Header></OrvelConstruction>";
    // A failed parse marks the test as failed but still returns the empty document.
    EXPECT_TRUE(document.load_string(text.c_str()));
    return document;
}

// Reads into `room` a header whose room element holds `body`.
void ReadRoomElement(TSimpleRoom& room, const std::string& body)
{
    const auto document = ProjectWithHeader("<RoomParametersRoom>" + body + "</RoomParametersRoom>");
    ReadRoomParametersXml(room, document, "Room");
}

// Writes one value for bands 4 to 24 under their band element names. std::to_string gives six
// decimals, such as "0.600000".
std::string Times(double value)
{
    std::string xml = "<ReverberationTimes>";
    for (int band = 4; band <= 24; ++band) {
        const std::string name(BandElementName(band));
        xml += "<" + name + ">" + std::to_string(value) + "</" + name + ">";
    }
    return xml + "</ReverberationTimes>";
}

} // namespace

TEST(SimpleRoom, InitLeavesTheOtherBandsAndDimensions)
{
    TSoundAbsorption a;
    a.Coefficients.fill(0.7);
    a.Kind = 2;
    // InitSoundAbsorption resets the kind and quantity and sets only bands 2 to 8 to 0.1. Every
    // other band keeps its 0.7.
    InitSoundAbsorption(a);
    EXPECT_EQ(a.Kind, 0);
    EXPECT_DOUBLE_EQ(a.Quantity, 1.0);
    for (std::size_t b = 0; b < 28; ++b)
        EXPECT_DOUBLE_EQ(a.Coefficients[b], b >= 2 && b <= 8 ? 0.1 : 0.7) << b;

    TSimpleRoom room;
    room.Length = 3;
    // InitSimpleRoom sets the volume and every reverberation time up to band 27, and keeps the
    // dimensions.
    InitSimpleRoom(room, 50, 0.5);
    EXPECT_DOUBLE_EQ(room.Volume, 50);
    EXPECT_DOUBLE_EQ(room.ReverberationTimes[27], 0.5);
    EXPECT_DOUBLE_EQ(room.Length, 3);
    EXPECT_DOUBLE_EQ(room.Absorptions[7].Quantity, 1.0);
}

TEST(SimpleRoom, TextSectionRoundTrip)
{
    const TSimpleRoom room = SampleRoom();
    const auto [first, read] = WriteAndReadBack(room, WriteSimpleRoomText, ReadSimpleRoomText);
    // The first line written is the volume, eight wide with three decimals.
    EXPECT_EQ(first, "  62.500");
    EXPECT_DOUBLE_EQ(read.Volume, 62.5);
    for (std::size_t b = 0; b < 28; ++b) {
        EXPECT_NEAR(read.ReverberationTimes[b], room.ReverberationTimes[b], 1e-9) << b;
        EXPECT_NEAR(read.Absorptions[2].Coefficients[b], room.Absorptions[2].Coefficients[b], 1e-9) << b;
    }
    EXPECT_EQ(read.Absorptions[2].FirstText, "Carpet");
    EXPECT_EQ(read.Absorptions[2].SecondText, "on concrete");
    EXPECT_EQ(read.Absorptions[2].ThirdText, "Floor");
    EXPECT_EQ(read.Absorptions[2].Kind, 2);
    EXPECT_DOUBLE_EQ(read.Absorptions[2].Quantity, 20.5);
    // Slot 7 was never filled, so it keeps the quantity 1.0 that InitSimpleRoom gave it.
    EXPECT_DOUBLE_EQ(read.Absorptions[7].Quantity, 1.0);
}

TEST(SimpleRoom, AbsorptionTextLayout)
{
    TSoundAbsorption a;
    InitSoundAbsorption(a);
    a.ThirdText = "third";
    std::ostringstream text;
    WriteSoundAbsorptionText(a, text);
    // The layout is the third text, then the first and second texts, the kind, and the quantity
    // seven wide. After them come all 28 coefficients, six wide with two decimals, on one line.
    std::string expected = "third\n\n\n0\n    1.0\n";
    for (int b = 0; b < 28; ++b)
        expected += b >= 2 && b <= 8 ? "  0.10" : "  0.00";
    EXPECT_EQ(text.str(), expected + "\n");
}

TEST(SimpleRoom, AbsorptionKindOutOfRangeKeepsTheKind)
{
    TSoundAbsorption a;
    a.Kind = 1;
    std::string coefficients = " 0.25";
    for (int b = 1; b < 28; ++b)
        coefficients += "  0.50";
    // The lines end in CRLF, and the text order puts the third text first. Kind 7 is out of range,
    // so the kind read is dropped and the previous 1 stays.
    std::istringstream text("t3\r\nt1\r\nt2\r\n7\r\n  2,5\r\n" + coefficients + "\r\n");
    ReadSoundAbsorptionText(a, text);
    EXPECT_EQ(a.Kind, 1);
    EXPECT_DOUBLE_EQ(a.Quantity, 2.5); // a comma is read as decimal mark too
    EXPECT_DOUBLE_EQ(a.Coefficients[0], 0.25);
    EXPECT_DOUBLE_EQ(a.Coefficients[27], 0.5);
    EXPECT_EQ(a.FirstText, "t1");
}

TEST(SimpleRoom, MalformedOrTruncatedTextChangesNothing)
{
    const std::string lines = "t3\nt1\nt2\n1\n";
    // The tails are a non-numeric quantity, too few coefficients, a non-numeric coefficient, and
    // nothing at all after the kind.
    const char* bad[] = {"x\n", "2.0\n 0.1 0.2\n", "2.0\n 0.1 abc\n", ""};
    for (const char* tail : bad) {
        TSoundAbsorption a;
        a.Quantity = 9;
        std::istringstream text(lines + tail);
        EXPECT_THROW(ReadSoundAbsorptionText(a, text), EngineError) << tail;
        // Every field is parsed before any is stored, so the quantity stays 9 and the first text
        // stays empty.
        EXPECT_DOUBLE_EQ(a.Quantity, 9);
        EXPECT_TRUE(a.FirstText.empty());
    }
}

TEST(SimpleRoom, XmlRoundTrip)
{
    TSimpleRoom room = SampleRoom();
    pugi::xml_document document;
    pugi::xml_node header = document.append_child("OrvelConstruction").append_child("Header");
    WriteRoomParametersXml(room, header, "Room");
    EXPECT_STREQ(header.first_child().name(), "RoomParametersRoom");
    // The element name is "RoomParameters" plus the suffix. Values are written in their shortest
    // form, so 0.7 appears as "0.7".
    EXPECT_STREQ(header.first_child().child("ReverberationTimes").child_value("F50"), "0.7");

    TSimpleRoom read;
    // The 9s mark the bands that the XML never carries.
    read.ReverberationTimes.fill(9);
    ReadRoomParametersXml(read, document, "Room");
    EXPECT_DOUBLE_EQ(read.Volume, 62.5);
    EXPECT_DOUBLE_EQ(read.Length, 5.25);
    EXPECT_DOUBLE_EQ(read.SurfaceArea, 91.3);
    for (int b = 4; b <= 24; ++b)
        EXPECT_NEAR(read.ReverberationTimes[static_cast<std::size_t>(b)], 0.1 * (b + 3), 1e-9) << b;
    EXPECT_DOUBLE_EQ(read.ReverberationTimes[3], 9); // only bands 4 to 24 are stored
}

TEST(SimpleRoom, XmlMissingValuesTakeTheirDefaults)
{
    TSimpleRoom room = SampleRoom();
    ReadRoomElement(room, "<Volume>80</Volume><Width>3</Width>" + Times(0.6));
    EXPECT_DOUBLE_EQ(room.Volume, 80);
    // A missing dimension reads as 1.0.
    EXPECT_DOUBLE_EQ(room.Length, 1.0);
    EXPECT_DOUBLE_EQ(room.Width, 3);
    EXPECT_DOUBLE_EQ(room.ReverberationTimes[10], 0.6);

    // Without ReverberationTimes the whole element takes the defaults, so the given volume of 80
    // is replaced by 50 and every time by 1.0.
    ReadRoomElement(room, "<Volume>80</Volume>");
    EXPECT_DOUBLE_EQ(room.Volume, 50);
    for (int b = 4; b <= 24; ++b)
        EXPECT_DOUBLE_EQ(room.ReverberationTimes[static_cast<std::size_t>(b)], 1.0);

    auto none = ProjectWithHeader("");
    room = SampleRoom();
    // A header with no room element also gives the defaults.
    ReadRoomParametersXml(room, none, "Room");
    EXPECT_DOUBLE_EQ(room.Volume, 50);
    EXPECT_DOUBLE_EQ(room.Height, 1.0);
}

TEST(SimpleRoom, XmlReadsTheCommaAndReportsMalformedValues)
{
    TSimpleRoom room = SampleRoom();
    ReadRoomElement(room, "<Volume>62,5</Volume>" + Times(0.5) + "<Length>4,25</Length>");
    EXPECT_DOUBLE_EQ(room.Volume, 62.5);
    EXPECT_DOUBLE_EQ(room.Length, 4.25);

    const TSimpleRoom before = SampleRoom();
    room = before;
    for (const std::string& body :
         {"<Volume>abc</Volume>" + Times(0.5), "<Volume>50</Volume>" + Times(0.5) + "<Height></Height>",
          std::string("<Volume>1e999</Volume>") + Times(0.5)}) {
        try {
            ReadRoomElement(room, body);
            ADD_FAILURE() << body;
        } catch (const EngineError& e) {
            EXPECT_NE(std::string(e.what()).find("RoomParametersRoom/"), std::string::npos) << e.what();
        }
        EXPECT_DOUBLE_EQ(room.Volume, before.Volume);
        EXPECT_DOUBLE_EQ(room.Height, before.Height);
    }
}
