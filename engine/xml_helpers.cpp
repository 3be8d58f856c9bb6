/*
 * Writes and reads the project file's XML through pugixml. WriteProjectHeaderXml starts the
 * document over with a declaration, a processing instruction and a root carrying spreadsheet
 * namespaces, and the AddXml functions append text elements whose numbers read back as the value
 * written. Reading finds elements by position among element children or by name; the ReadChild
 * functions give nothing for an absent child and raise a format error naming the element's path
 * for text that does not read, while XmlValueReader also makes absence an error.
 */
#include "engine/xml_helpers.h"

#include "engine/text_helpers.h"

#include "engine/engine_error.h"
#include "engine/number_format.h"
#include "engine/xml_text.h"

#include <cmath>

void AddXmlAttribute(pugi::xml_node element, const char* name, std::string_view value)
{
    element.append_attribute(name).set_value(XmlText(value).c_str());
}

pugi::xml_node AddXmlTextElement(pugi::xml_node parent, const char* name, std::string_view text)
{
    pugi::xml_node element = parent.append_child(name);
    element.append_child(pugi::node_pcdata).set_value(XmlText(text).c_str());
    return element;
}

ProjectHeader WriteProjectHeaderXml(pugi::xml_document& document)
{
    // Clearing first makes the declaration the document's first node, whatever the document held
    // before.
    document.reset();
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    pugi::xml_node application = document.append_child(pugi::node_pi);
    application.set_name("mso-application");
    application.set_value("progid=\"Excel.Sheet\"");

    ProjectHeader header;
    // The root and the Header element are handed back so that callers add content under them.
    header.Root = document.append_child("OrvelConstruction");
    AddXmlAttribute(header.Root, "xmlns", "urn:schemas-microsoft-com:office:spreadsheet");
    AddXmlAttribute(header.Root, "xmlns:o", "urn:schemas-microsoft-com:office:office");
    AddXmlAttribute(header.Root, "xmlns:x", "urn:schemas-microsoft-com:office:excel");
    AddXmlAttribute(header.Root, "xmlns:ss", "urn:schemas-microsoft-com:office:spreadsheet");
    AddXmlAttribute(header.Root, "xmlns:html", "http://www.w3.org/TR/REC-html40");
    header.Header = header.Root.append_child("Header");
    return header;
}

namespace {

// The general form with 15 significant digits, or with as many more as the value needs to
// read back as itself: an angle of exactly 90° must not come back a little above it.
std::string ExactGeneral(double value)
{
    // Tries 15, then 16 significant digits; 17 is returned unchecked, as 17 digits always identify
    // a double.
    for (int precision = 15; precision < 17; ++precision) {
        std::string text = FormatGeneral(value, precision);
        if (ParseReal(text) == value)
            return text;
    }
    return FormatGeneral(value, 17);
}

} // namespace

pugi::xml_node AddXmlGeneral(pugi::xml_node parent, const char* name, double value)
{
    // NaN and infinity are refused before formatting, and the message names the element.
    if (!std::isfinite(value))
        throw EngineError(std::string("Cannot write \"") + name + "\": the value is not a finite number");
    return AddXmlTextElement(parent, name, ExactGeneral(value));
}

pugi::xml_node AddXmlFixed(pugi::xml_node parent, const char* name, double value, int precision, int decimals)
{
    if (!std::isfinite(value))
        throw EngineError(std::string("Cannot write \"") + name + "\": the value is not a finite number");
    // The fixed form unless it would lose digits the value has: a layer of 4 µm must not
    // come back as a layer without thickness, nor a reference of 45.25 dB as 45.2 dB.
    const std::string fixed = FormatFixed(value, precision, decimals);
    // The fixed text is kept only when it reads as the general form does; otherwise the exact
    // general form is written.
    if (ParseReal(fixed) == ParseReal(FormatGeneral(value)))
        return AddXmlTextElement(parent, name, fixed);
    return AddXmlTextElement(parent, name, ExactGeneral(value));
}

pugi::xml_node AddXmlInteger(pugi::xml_node parent, const char* name, std::int64_t value)
{
    return AddXmlTextElement(parent, name, std::to_string(value));
}

pugi::xml_node AddXmlBoolMinusOne(pugi::xml_node parent, const char* name, bool value)
{
    return AddXmlTextElement(parent, name, BoolToMinusOne(value));
}

pugi::xml_node AddXmlBoolTrueFalse(pugi::xml_node parent, const char* name, bool value)
{
    return AddXmlTextElement(parent, name, BoolToTrueFalse(value));
}

pugi::xml_node ElementChild(pugi::xml_node element, int index)
{
    // A negative index finds nothing, as does one past the last element child.
    if (index < 0)
        return {};
    int i = 0;
    // Text, comments and other non-element nodes do not count: among a comment, A, some text and
    // B, index 1 is B.
    for (pugi::xml_node child : element.children()) {
        if (child.type() != pugi::node_element)
            continue;
        if (i++ == index)
            return child;
    }
    return {};
}

pugi::xml_node RootChild(const pugi::xml_document& document, int index)
{
    // Counts under the document's first element, so the declaration and the processing instruction
    // never count here.
    return ElementChild(document.document_element(), index);
}

pugi::xml_node RequiredRootChild(const pugi::xml_document& document, int index, std::string_view where)
{
    const pugi::xml_node element = RootChild(document, index);
    if (!element)
        ThrowFormatError(where, "the project file has no element at this position");
    return element;
}

pugi::xml_node RequiredChild(pugi::xml_node element, const char* name, std::string_view where)
{
    // The first child of that name; later ones with the same name are not looked at.
    const pugi::xml_node child = element.child(name);
    if (!child)
        ThrowFormatError(ChildPath(where, name), "the element is missing");
    return child;
}

std::string AtPosition(std::string_view label, int position)
{
    // AtPosition("Panel", 2) gives "Panel (position 2)".
    return std::string(label) + " (position " + std::to_string(position) + ")";
}

std::string ChildPath(std::string_view where, std::string_view name)
{
    // ChildPath("Root/Panel", "D") gives "Root/Panel/D".
    std::string path(where);
    path += '/';
    path += name;
    return path;
}

void ThrowFormatError(std::string_view where, std::string_view what)
{
    std::string message = "Format error in ";
    message += where;
    message += ": ";
    message += what;
    // Always throws, so callers return the element after it without a further check.
    throw EngineError(message);
}

std::optional<std::string> ReadChildText(pugi::xml_node element, const char* name, std::string_view where)
{
    const pugi::xml_node child = element.child(name);
    if (!child)
        return std::nullopt;
    std::string text;
    // Text and CDATA pieces are joined in order and comments or processing instructions are passed
    // over; an element inside is an error. A present but empty child gives an empty text, not
    // nothing.
    for (pugi::xml_node part : child.children()) {
        if (part.type() == pugi::node_pcdata || part.type() == pugi::node_cdata)
            text += part.value();
        else if (part.type() == pugi::node_element)
            ThrowFormatError(ChildPath(where, name), "the element holds elements instead of a value");
    }
    return ValidUtf8(text);
}

namespace {

// Child `name` as `parse` reads its text: nothing when the child is absent, a format error
// naming the `kind` of value when the text does not read.
template <typename Parse>
auto ReadParsedChild(pugi::xml_node element, const char* name, std::string_view where, std::string_view kind,
                     Parse parse)
{
    const auto text = ReadChildText(element, name, where);
    // An empty optional of the parser's result type, returned as is when the child is absent.
    decltype(parse(std::string_view())) value;
    if (!text)
        return value;
    value = parse(*text);
    // A parse that gives nothing raises an error quoting the text and the kind of value.
    if (!value)
        ThrowFormatError(ChildPath(where, name),
                         "'" + *text + "' is not a valid " + std::string(kind) + " value");
    return value;
}

} // namespace

std::optional<double> ReadChildReal(pugi::xml_node element, const char* name, std::string_view where)
{
    return ReadParsedChild(element, name, where, "floating point",
                           [](std::string_view text) { return ParseReal(text); });
}

std::optional<std::int32_t> ReadChildInteger(pugi::xml_node element, const char* name, std::string_view where,
                                             std::int64_t lo, std::int64_t hi)
{
    const auto value = ReadParsedChild(element, name, where, "integer", ParseInteger);
    // The range is checked only for a present value.
    if (value)
        CheckChildInRange(*value, name, where, lo, hi);
    return value;
}

void CheckChildInRange(std::int64_t value, const char* name, std::string_view where, std::int64_t lo,
                       std::int64_t hi)
{
    // Both bounds are allowed: with 1 to 10, a value of 0 raises "0 is out of the range 1 to 10".
    if (value < lo || value > hi)
        ThrowFormatError(ChildPath(where, name), std::to_string(value) + " is out of the range " +
                                                     std::to_string(lo) + " to " + std::to_string(hi));
}

std::optional<bool> ReadChildBoolean(pugi::xml_node element, const char* name, std::string_view where)
{
    return ReadParsedChild(element, name, where, "Boolean", ParseBoolean);
}

template <typename Value> Value XmlValueReader::Required(std::optional<Value> value, const char* name) const
{
    // An absent value becomes an error naming the child's path under the reader's place; a present
    // one is moved out.
    if (!value)
        ThrowFormatError(ChildPath(where_, name), "the value is missing");
    return std::move(*value);
}

std::string XmlValueReader::Text(const char* name) const
{
    // A present but empty child gives an empty text; only an absent one is missing.
    return Required(ReadChildText(element_, name, where_), name);
}

double XmlValueReader::Real(const char* name) const
{
    return Required(ReadChildReal(element_, name, where_), name);
}

std::int32_t XmlValueReader::Integer(const char* name, std::int64_t lo, std::int64_t hi) const
{
    return Required(ReadChildInteger(element_, name, where_, lo, hi), name);
}

bool XmlValueReader::Boolean(const char* name) const
{
    return Required(ReadChildBoolean(element_, name, where_), name);
}
