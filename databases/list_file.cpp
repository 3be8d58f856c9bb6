/*
 * Reads, builds and writes the XML list files with pugixml. NewListDocument starts an empty
 * document for a kind, and LoadListDocument fills one from disk and checks that it has a root.
 * ListRecordNodes hands back the records under that root. ListDocumentText and SaveListDocument
 * turn a document back into indented UTF-8 text and write it out. Read and parse failures while
 * loading are reported as ListFileError.
 */
#include "databases/list_file.h"

#include "databases/list_values.h"
#include "engine/engine_error.h"
#include "engine/file_read.h"
#include "engine/file_replace.h"
#include "engine/file_size_limit.h"
#include "engine/program_state.h"
#include "engine/xml_helpers.h"

#include <sstream>
#include <string>

const char* ListRootName(ListKind kind)
{
    switch (kind) {
    case ListKind::Materials:
    case ListKind::Cores:
        return "OrvelMaterials";
    case ListKind::Profiles:
        return "OrvelProfiles";
    case ListKind::Glazing:
        return "OrvelGlazing";
    case ListKind::FloorCovers:
        return "OrvelFloorCover";
    case ListKind::Absorbers:
        return "OrvelAbsorption";
    }
    // Reached only for a value outside the enumerators, which falls back to the materials root.
    return "OrvelMaterials";
}

pugi::xml_node NewListDocument(pugi::xml_document& document, ListKind kind)
{
    // reset discards any previous content, so a reused document starts empty.
    document.reset();
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    pugi::xml_node root = document.append_child(ListRootName(kind));
    AddXmlAttribute(root, "xmlns", ListNamespace);
    AddXmlAttribute(root, "Version", ProgramVersion);
    AddXmlAttribute(root, "Release", std::to_string(ProgramRelease));
    return root;
}

void LoadListDocument(pugi::xml_document& document, const std::filesystem::path& path, TFileStamp* stamp)
{
    // Only a regular file is read: a named pipe would hold the program for ever.
    std::string text;
    try {
        text = ReadRegularFile(path, ListFileSizeLimit, "list");
    } catch (const EngineError& error) {
        // A read error is rethrown as ListFileError with no element, so callers handle one error
        // type.
        throw ListFileError("", std::string("The file cannot be opened: ") + error.what());
    }
    if (stamp != nullptr)
        *stamp = StampOfBytes(text);
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result)
        throw ListFileError("", std::string("The file is not well-formed XML: ") + result.description() +
                                    " at offset " + std::to_string(result.offset));
    if (!document.document_element())
        throw ListFileError("", "The file holds no root element");
}

std::vector<pugi::xml_node> ListRecordNodes(const pugi::xml_document& document)
{
    std::vector<pugi::xml_node> records;
    for (pugi::xml_node child : document.document_element().children())
        if (child.type() == pugi::node_element)
            records.push_back(child);
    return records;
}

std::string ListDocumentText(const pugi::xml_document& document)
{
    std::ostringstream text;
    document.save(text, "  ", pugi::format_indent, pugi::encoding_utf8);
    return text.str();
}

void SaveListDocument(const pugi::xml_document& document, const std::filesystem::path& path)
{
    ReplaceFileContents(path, ListDocumentText(document));
}
