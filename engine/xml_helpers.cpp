#include "engine/xml_helpers.h"

#include "engine/engine_error.h"
#include "engine/number_text.h"

void AddXmlAttribute(pugi::xml_node element, const char* name, std::string_view value)
{
    element.append_attribute(name).set_value(std::string(value).c_str());
}

pugi::xml_node AddXmlTextElement(pugi::xml_node parent, const char* name, std::string_view text)
{
    pugi::xml_node element = parent.append_child(name);
    element.append_child(pugi::node_pcdata).set_value(std::string(text).c_str());
    return element;
}

pugi::xml_node RootChild(const pugi::xml_document& document, int index)
{
    if (index < 0)
        return {};
    int i = 0;
    for (pugi::xml_node child : document.document_element().children()) {
        if (child.type() != pugi::node_element)
            continue;
        if (i++ == index)
            return child;
    }
    return {};
}

std::optional<std::string> ReadChildText(pugi::xml_node element, const char* name, std::string_view where)
{
    const pugi::xml_node child = element.child(name);
    if (!child)
        return std::nullopt;
    std::string text;
    for (pugi::xml_node part : child.children()) {
        if (part.type() == pugi::node_pcdata || part.type() == pugi::node_cdata)
            text += part.value();
        else if (part.type() == pugi::node_element)
            throw EngineError("Format error in " + std::string(where) + "/" + name +
                              ": the element holds elements instead of a value");
    }
    return text;
}

std::optional<double> ReadChildReal(pugi::xml_node element, const char* name, std::string_view where)
{
    const auto text = ReadChildText(element, name, where);
    if (!text)
        return std::nullopt;
    if (const auto value = ParseReal(*text))
        return value;
    throw EngineError("Format error in " + std::string(where) + "/" + name + ": '" + *text +
                      "' is not a valid floating point value");
}
