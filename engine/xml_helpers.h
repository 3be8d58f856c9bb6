#pragma once

// Small helpers shared by the element writers and readers of the project file.
// Every value is a child element holding one text; only the root carries
// attributes. Reals are written with the decimal point whatever the locale and
// read with the point or the comma. A reader that meets a missing, malformed
// or out-of-range value raises EngineError naming the element and the value
// ("Format error in Cavity 3/D: ...").

#include <pugixml.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

void AddXmlAttribute(pugi::xml_node element, const char* name, std::string_view value);

// Appends <name>text</name> to `parent` and returns the new element. Texts and attribute
// values are written as XmlText gives them: what XML 1.0 does not allow is left out.
pugi::xml_node AddXmlTextElement(pugi::xml_node parent, const char* name, std::string_view text);

// The root and the (still empty) header section of a new project document.
struct ProjectHeader {
    pugi::xml_node Root;
    pugi::xml_node Header;
};

// Empties `document` and starts a project file: the XML declaration, the
// spreadsheet processing instruction, the root "OrvelConstruction" with its
// namespace attributes and an empty "Header" in it.
ProjectHeader WriteProjectHeaderXml(pugi::xml_document& document);

// Value elements in the encodings of the project file. A real that is not
// finite is never written: EngineError naming the value. The general form has 15
// significant digits, more where the value needs them to read back as itself; a
// fixed form that would lose digits of the value (a thickness of 4 µm with five
// decimals) is written in the general form instead: a file gives back what was saved.
pugi::xml_node AddXmlGeneral(pugi::xml_node parent, const char* name, double value);
pugi::xml_node AddXmlFixed(pugi::xml_node parent, const char* name, double value, int precision,
                           int decimals);
pugi::xml_node AddXmlInteger(pugi::xml_node parent, const char* name, std::int64_t value);
pugi::xml_node AddXmlBoolMinusOne(pugi::xml_node parent, const char* name, bool value);
pugi::xml_node AddXmlBoolTrueFalse(pugi::xml_node parent, const char* name, bool value);

// Child `index` (counting elements only) of the document's root element; empty when absent.
pugi::xml_node RootChild(const pugi::xml_document& document, int index);

// As RootChild, but its absence is a format error naming `where`.
pugi::xml_node RequiredRootChild(const pugi::xml_document& document, int index, std::string_view where);

// Child `index` (counting elements only) of `element`; empty when absent.
pugi::xml_node ElementChild(pugi::xml_node element, int index);

// The child element `name` of `element`; its absence is a format error naming `where`/`name`.
pugi::xml_node RequiredChild(pugi::xml_node element, const char* name, std::string_view where);

// "<label> (position <position>)": where an element of the file stands, for format errors.
std::string AtPosition(std::string_view label, int position);

// "<where>/<name>": the path of a child element, for format errors.
std::string ChildPath(std::string_view where, std::string_view name);

// Raises EngineError "Format error in <where>: <what>".
[[noreturn]] void ThrowFormatError(std::string_view where, std::string_view what);

// The text of the child element `name` of `element`; empty when there is no such child.
// A child that holds elements instead of text is malformed: EngineError naming `where`/`name`.
std::optional<std::string> ReadChildText(pugi::xml_node element, const char* name, std::string_view where);

// As ReadChildText, converted. A text that is not a number (or Boolean) raises
// EngineError naming the element; an integer outside [lo, hi] too.
std::optional<double> ReadChildReal(pugi::xml_node element, const char* name, std::string_view where);
std::optional<std::int32_t> ReadChildInteger(pugi::xml_node element, const char* name, std::string_view where,
                                             std::int64_t lo = INT32_MIN, std::int64_t hi = INT32_MAX);
std::optional<bool> ReadChildBoolean(pugi::xml_node element, const char* name, std::string_view where);
// Raises EngineError "<value> is out of the range <lo> to <hi>" for child `name` of `where`
// when `value` lies outside [lo, hi].
void CheckChildInRange(std::int64_t value, const char* name, std::string_view where, std::int64_t lo,
                       std::int64_t hi);

// The values of one element, each required: a missing child raises EngineError
// "Format error in <where>/<name>: the value is missing".
class XmlValueReader {
  public:
    XmlValueReader(pugi::xml_node element, std::string where) : element_(element), where_(std::move(where)) {}

    pugi::xml_node Element() const { return element_; }
    const std::string& Where() const { return where_; }
    bool Has(const char* name) const { return static_cast<bool>(element_.child(name)); }

    std::string Text(const char* name) const;
    double Real(const char* name) const;
    std::int32_t Integer(const char* name, std::int64_t lo = INT32_MIN, std::int64_t hi = INT32_MAX) const;
    bool Boolean(const char* name) const;

  private:
    // The value read, or a format error saying that it is missing.
    template <typename Value> Value Required(std::optional<Value> value, const char* name) const;

    pugi::xml_node element_;
    std::string where_;
};
