#pragma once

#include <pugixml.hpp>

#include <optional>
#include <string>
#include <string_view>

// Small helpers shared by the element writers and readers of the project file.
// Every value is a child element holding one text; only the root carries attributes.

void AddXmlAttribute(pugi::xml_node element, const char* name, std::string_view value);

// Appends <name>text</name> to `parent` and returns the new element.
pugi::xml_node AddXmlTextElement(pugi::xml_node parent, const char* name, std::string_view text);

// Child `index` (counting elements only) of the document's root element; empty when absent.
pugi::xml_node RootChild(const pugi::xml_document& document, int index);

// The text of the child element `name` of `element`; empty when there is no such child.
// A child that holds elements instead of text is malformed: EngineError naming `where`/`name`.
std::optional<std::string> ReadChildText(pugi::xml_node element, const char* name, std::string_view where);

// As ReadChildText, converted to a real (decimal point or comma). A text that is not
// a finite number raises EngineError naming the element.
std::optional<double> ReadChildReal(pugi::xml_node element, const char* name, std::string_view where);
