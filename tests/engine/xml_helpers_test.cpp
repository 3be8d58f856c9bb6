/*
 * Checks the XML helpers for project files. WriteProjectHeaderXml empties a document and gives it
 * the spreadsheet-style root with a Header child. The AddXml writers encode each kind of value and
 * raise EngineError on non-finite numbers. XmlValueReader and the Required helpers read children
 * and raise errors that name the path they searched. RootChild and ElementChild count element
 * children only. Saved renders a document as text so that whole outputs can be compared with
 * expected strings.
 */
#include "engine/engine_error.h"
#include "engine/xml_helpers.h"
#include "tests/fixtures/engine_errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

namespace {

// Two-space indentation with pugixml's default declaration gives exactly the text that the
// expected strings spell out.
std::string Saved(const pugi::xml_document& document)
{
    std::ostringstream out;
    document.save(out, "  ");
    return out.str();
}

TEST(XmlHelpers, ProjectHeaderStartsAnEmptiedDocument)
{
    pugi::xml_document document;
    // Existing content shows that writing the header first empties the document rather than adding
    // to it.
    document.append_child("Leftover").append_child("Old");
    const ProjectHeader header = WriteProjectHeaderXml(document);
    AddXmlTextElement(header.Header, "IncidentAngle", "0.5");

    const std::string expected = "<?xml version=\"1.0\"?>\n"
                                 "<?mso-application progid=\"Excel.Sheet\"?>\n"
                                 "<OrvelConstruction xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                                 "xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
                                 "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
                                 "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                                 "xmlns:html=\"http://www.w3.org/TR/REC-html40\">\n"
                                 "  <Header>\n"
                                 "    <IncidentAngle>0.5</IncidentAngle>\n"
                                 "  </Header>\n"
                                 "</OrvelConstruction>\n";
    EXPECT_EQ(Saved(document), expected);
    EXPECT_EQ(header.Root, document.document_element());
    // The Header is the first element written under the root, so it sits at position 0.
    EXPECT_EQ(RootChild(document, 0), header.Header);

    // Starting again gives the same document, not a second root.
    WriteProjectHeaderXml(document);
    EXPECT_EQ(std::string(document.document_element().name()), "OrvelConstruction");
    EXPECT_FALSE(document.document_element().next_sibling());
}

TEST(XmlHelpers, ValueEncodings)
{
    pugi::xml_document document;
    pugi::xml_node e = document.append_child("E");
    AddXmlGeneral(e, "G", 0.5);
    // 52 with the arguments 5 and 1 is written as 52.0, one digit after the point, with a point
    // even though readers also take a comma.
    AddXmlFixed(e, "F", 52, 5, 1);
    AddXmlInteger(e, "I", -3);
    // Two boolean encodings are kept side by side: true becomes -1 here, and false becomes False
    // in the other writer.
    AddXmlBoolMinusOne(e, "B1", true);
    AddXmlBoolTrueFalse(e, "B2", false);
    EXPECT_EQ(Saved(document), "<?xml version=\"1.0\"?>\n<E>\n  <G>0.5</G>\n  <F>52.0</F>\n  <I>-3</I>\n"
                               "  <B1>-1</B1>\n  <B2>False</B2>\n</E>\n");
    // Unlike ShownFixed, which shows a caller's mark for them, the XML writers refuse NaN and
    // infinity outright.
    EXPECT_THROW(AddXmlGeneral(e, "N", std::numeric_limits<double>::quiet_NaN()), EngineError);
    EXPECT_THROW(AddXmlFixed(e, "N", std::numeric_limits<double>::infinity(), 5, 1), EngineError);
}

TEST(XmlHelpers, ReadersNameTheElementAndValue)
{
    pugi::xml_document document;
    // x holds a decimal comma, n has spaces around it, big is above 0 to 255, nested holds an
    // element instead of text, and empty has no text at all.
    ASSERT_TRUE(document.load_string("<R><A><x>1,5</x><n> 7 </n><b>TRUE</b><t>text</t><bad>1.5.</bad>"
                                     "<big>300</big><nested><y/></nested><empty/></A></R>"));
    // The second argument is the place put before each element name in errors, as in Cavity 3/D.
    const XmlValueReader values(RootChild(document, 0), "Cavity 3");
    EXPECT_EQ(values.Real("x"), 1.5);
    EXPECT_EQ(values.Integer("n", 0, 10), 7);
    EXPECT_TRUE(values.Boolean("b"));
    EXPECT_EQ(values.Text("t"), "text");
    EXPECT_EQ(values.Text("empty"), "");
    EXPECT_TRUE(values.Has("x"));
    EXPECT_FALSE(values.Has("D"));

    // Each error reads "Format error in", then the place and element joined by a slash, then the
    // reason. An empty element is read as an empty text, and that text is refused as a real.
    EXPECT_EQ(ErrorOf([&] { values.Real("D"); }), "Format error in Cavity 3/D: the value is missing");
    EXPECT_EQ(ErrorOf([&] { values.Real("bad"); }),
              "Format error in Cavity 3/bad: '1.5.' is not a valid floating point value");
    EXPECT_EQ(ErrorOf([&] { values.Real("empty"); }),
              "Format error in Cavity 3/empty: '' is not a valid floating point value");
    EXPECT_EQ(ErrorOf([&] { values.Integer("big", 0, 255); }),
              "Format error in Cavity 3/big: 300 is out of the range 0 to 255");
    // With no range given, Integer still refuses a value with a decimal mark.
    EXPECT_EQ(ErrorOf([&] { values.Integer("x"); }),
              "Format error in Cavity 3/x: '1,5' is not a valid integer value");
    EXPECT_EQ(ErrorOf([&] { values.Boolean("t"); }),
              "Format error in Cavity 3/t: 'text' is not a valid Boolean value");
    EXPECT_EQ(ErrorOf([&] { values.Text("nested"); }),
              "Format error in Cavity 3/nested: the element holds elements instead of a value");

    // ReadChildReal gives nullopt for a missing child where Real raises.
    EXPECT_EQ(ReadChildReal(values.Element(), "D", "Cavity 3"), std::nullopt);
    // Positions past the last element or below zero give a null node, which tests false.
    EXPECT_FALSE(RootChild(document, 1));
    EXPECT_FALSE(RootChild(document, -1));
}

TEST(XmlHelpers, PositionsCountElementsOnly)
{
    pugi::xml_document document;
    // The parse flags keep the comment and the processing instruction as nodes, so the position
    // count has to skip them along with the text.
    ASSERT_TRUE(document.load_string("<R>text<!--c--><A/><?pi x?><B/></R>",
                                     pugi::parse_default | pugi::parse_comments | pugi::parse_pi));
    EXPECT_EQ(std::string(RootChild(document, 0).name()), "A");
    EXPECT_EQ(std::string(RootChild(document, 1).name()), "B");
    // A has no element children, so position 0 under it is null.
    EXPECT_FALSE(ElementChild(RootChild(document, 0), 0));
}

TEST(XmlHelpers, RequiredElementsNameWhereTheyWereLookedFor)
{
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string("<R><A><Core/></A></R>"));
    // AtPosition gives "Plate (position 0)", and ChildPath extends that with a slash and the
    // child's name.
    const std::string where = AtPosition("Plate", 0);
    const pugi::xml_node plate = RequiredRootChild(document, 0, where);
    EXPECT_EQ(plate, RootChild(document, 0));
    EXPECT_EQ(RequiredChild(plate, "Core", where), plate.child("Core"));
    EXPECT_EQ(ChildPath(where, "Core"), "Plate (position 0)/Core");

    // A missing position says the file has no element there, while a missing named child says the
    // element is missing.
    EXPECT_EQ(ErrorOf([&] { RequiredRootChild(document, 1, AtPosition("Cavity", 1)); }),
              "Format error in Cavity (position 1): the project file has no element at this position");
    EXPECT_EQ(ErrorOf([&] { RequiredChild(plate, "Profile", where); }),
              "Format error in Plate (position 0)/Profile: the element is missing");
}

} // namespace
