#include "databases/list_file.h"

#include "databases/list_values.h"
#include "engine/engine_error.h"
#include "engine/file_replace.h"
#include "engine/file_size_limit.h"
#include "engine/program_state.h"
#include "engine/xml_helpers.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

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
    return "OrvelMaterials";
}

pugi::xml_node NewListDocument(pugi::xml_document& document, ListKind kind)
{
    document.reset();
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    pugi::xml_node root = document.append_child(ListRootName(kind));
    AddXmlAttribute(root, "xmlns", ListNamespace);
    AddXmlAttribute(root, "Version", ProgramVersion);
    AddXmlAttribute(root, "Release", std::to_string(ProgramRelease));
    return root;
}

namespace {

std::optional<std::string> ReadBytes(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        return std::nullopt;
    return bytes;
}

} // namespace

TFileStamp StampOfBytes(std::string_view bytes)
{
    return {true, bytes.size(), std::hash<std::string_view>{}(bytes)};
}

TFileStamp StampOfFile(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return {};
    if (FileSizeExcess(path, ListFileSizeLimit, "list"))
        return {true, std::filesystem::file_size(path, error), 0};
    const std::optional<std::string> bytes = ReadBytes(path);
    // A file that is there but cannot be read is stamped by its presence alone.
    return bytes ? StampOfBytes(*bytes) : TFileStamp{true, 0, 0};
}

void LoadListDocument(pugi::xml_document& document, const std::filesystem::path& path, TFileStamp* stamp)
{
    if (const auto excess = FileSizeExcess(path, ListFileSizeLimit, "list"))
        throw ListFileError("", "The file is too large: " + *excess);
    const std::optional<std::string> bytes = ReadBytes(path);
    if (!bytes)
        throw ListFileError("", "The file cannot be opened");
    if (stamp != nullptr)
        *stamp = StampOfBytes(*bytes);
    const pugi::xml_parse_result result = document.load_buffer(bytes->data(), bytes->size());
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
