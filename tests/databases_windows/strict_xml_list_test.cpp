// List files are read by other programs too: whatever a name holds, every list
// kind is written as XML that a strict reader accepts.

#include "databases/list_file.h"
// (the list kinds first: their names match the global lists)
#include "databases/blank_lists.h"
#include "databases/list_records.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// A name with control characters and the noncharacter U+FFFE.
const std::string Awkward = std::string("Board\x01 12") + "\x1B" + "mm\xEF\xBF\xBE";

// Builds a list document of `kind` holding one record, the kind's default blank record with
// Awkward in every text field set below, and returns it as UTF-8 text.
std::string Written(ListKind kind)
{
    const TBlankLists& blank = DefaultBlankLists();
    pugi::xml_document document;
    const pugi::xml_node root = NewListDocument(document, kind);
    switch (kind) {
    case ListKind::Materials:
    case ListKind::Cores:
    // Materials, cores and glazing share the plate record; only glazing goes through
    // WriteGlazingNode.
    case ListKind::Glazing: {
        TPlate plate = blank.BlankMaterial;
        plate.Name = Awkward;
        plate.Manufacturer = Awkward;
        plate.Core.Description = Awkward;
        (kind == ListKind::Glazing ? WriteGlazingNode : WriteMaterialNode)(root, plate);
        break;
    }
    case ListKind::Profiles: {
        TProfile profile = blank.BlankProfile;
        profile.Name = Awkward;
        profile.Notes = Awkward;
        WriteProfileNode(root, profile);
        break;
    }
    case ListKind::FloorCovers: {
        TFloorCover cover = blank.BlankFloorCover;
        cover.Name = Awkward;
        cover.Notes = Awkward;
        WriteFloorCoverNode(root, cover);
        break;
    }
    case ListKind::Absorbers: {
        TInfill absorber = blank.BlankAbsorber;
        absorber.Description = Awkward;
        absorber.Manufacturer = Awkward;
        WriteAbsorptionNode(root, absorber);
        break;
    }
    }
    std::ostringstream text;
    // Saved indented and as UTF-8; these are the bytes the strict reader below receives.
    document.save(text, "  ", pugi::format_indent, pugi::encoding_utf8);
    return text.str();
}

TEST(StrictXmlListFile, EveryKindWithControlCharactersInItsNamesReadsStrictly)
{
    for (const ListKind kind : {ListKind::Materials, ListKind::Profiles, ListKind::Glazing,
                                ListKind::FloorCovers, ListKind::Absorbers}) {
        const std::string text = Written(kind);
        // QXmlStreamReader stops with an error at any character XML forbids, so a control
        // character that reached the text fails the test.
        QXmlStreamReader reader(QByteArray::fromStdString(text));
        QString name;
        while (!reader.atEnd()) {
            reader.readNext();
            // Only the first Name element is kept; readElementText reads it through its end tag.
            if (reader.isStartElement() && name.isEmpty() && reader.name() == QLatin1String("Name"))
                name = reader.readElementText();
        }
        // Checked after the loop, since the reader reaches atEnd on an error as well as at the
        // document's end.
        EXPECT_FALSE(reader.hasError()) << ListRootName(kind) << ": " << reader.errorString().toStdString();
        // The writer must drop both control characters and U+FFFE, so Awkward comes back as its
        // printable parts only.
        EXPECT_EQ(name.toStdString(), "Board 12mm") << ListRootName(kind);
    }
}

} // namespace
