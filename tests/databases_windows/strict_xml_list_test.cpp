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

std::string Written(ListKind kind)
{
    const TBlankLists& blank = DefaultBlankLists();
    pugi::xml_document document;
    const pugi::xml_node root = NewListDocument(document, kind);
    // The blank record with `Awkward` in each of the named texts, written under the root.
    const auto write = [&root](auto record, auto writer, auto... texts) {
        ((record.*texts = Awkward), ...);
        writer(root, record);
    };
    switch (kind) {
    case ListKind::Materials:
    case ListKind::Cores:
    case ListKind::Glazing: {
        TPlate plate = blank.BlankMaterial;
        plate.Core.Description = Awkward;
        write(plate, kind == ListKind::Glazing ? WriteGlazingNode : WriteMaterialNode, &TPlate::Name,
              &TPlate::Manufacturer);
        break;
    }
    case ListKind::Profiles:
        write(blank.BlankProfile, WriteProfileNode, &TProfile::Name, &TProfile::Notes);
        break;
    case ListKind::FloorCovers:
        write(blank.BlankFloorCover, WriteFloorCoverNode, &TFloorCover::Name, &TFloorCover::Notes);
        break;
    case ListKind::Absorbers:
        write(blank.BlankAbsorber, WriteAbsorptionNode, &TInfill::Description, &TInfill::Manufacturer);
        break;
    }
    std::ostringstream text;
    document.save(text, "  ", pugi::format_indent, pugi::encoding_utf8);
    return text.str();
}

TEST(StrictXmlListFile, EveryKindWithControlCharactersInItsNamesReadsStrictly)
{
    for (const ListKind kind : {ListKind::Materials, ListKind::Profiles, ListKind::Glazing,
                                ListKind::FloorCovers, ListKind::Absorbers}) {
        const std::string text = Written(kind);
        QXmlStreamReader reader(QByteArray::fromStdString(text));
        QString name;
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement() && name.isEmpty() && reader.name() == QLatin1String("Name"))
                name = reader.readElementText();
        }
        EXPECT_FALSE(reader.hasError()) << ListRootName(kind) << ": " << reader.errorString().toStdString();
        EXPECT_EQ(name.toStdString(), "Board 12mm") << ListRootName(kind);
    }
}

} // namespace
