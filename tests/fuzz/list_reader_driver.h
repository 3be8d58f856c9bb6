#pragma once

// Runs every record reader of the list files over each record of one
// document and checks what a reader promises on any input: it reads the
// record or raises ListFileError (the material reader then leaves its
// destination as it was), and what it read is written and read back alike.
// Shared by the fuzz target and the corpus test.

#include "databases/list_file.h"
#include "databases/list_records.h"
#include "databases/list_values.h"

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <sstream>
#include <string>

namespace list_reader_driver {

struct Outcome {
    int read = 0;      // records a reader read
    int refused = 0;   // records a reader refused with ListFileError
    std::string fault; // a broken promise, empty when none
};

template <typename Record, typename Writer> std::string Text(const Record& record, Writer writer)
{
    pugi::xml_document document;
    writer(document, record);
    std::ostringstream out;
    document.print(out, "", pugi::format_raw);
    return out.str();
}

template <typename Record, typename Reader, typename Writer>
void Check(Outcome& outcome, const char* name, pugi::xml_node node, Reader reader, Writer writer,
           bool untouchedWhenRefused)
{
    auto fault = [&](const std::string& what) {
        if (outcome.fault.empty())
            outcome.fault = std::string(name) + " " + what;
    };
    Record record{};
    const std::string before = Text(record, writer);
    try {
        reader(node, record);
    } catch (const ListFileError&) {
        ++outcome.refused;
        if (untouchedWhenRefused && Text(record, writer) != before)
            fault("changed its record and then refused it");
        return;
    } catch (const std::exception& error) {
        fault(std::string("raised another error: ") + error.what());
        return;
    }
    ++outcome.read;
    try {
        const std::string first = Text(record, writer);
        pugi::xml_document again;
        if (!again.load_string(first.c_str())) {
            fault("wrote a record that is not well-formed");
            return;
        }
        Record second{};
        reader(again.document_element(), second);
        if (Text(second, writer) != first)
            fault("read its own record back differently");
    } catch (const std::exception& error) {
        fault(std::string("cannot write and read back what it read: ") + error.what());
    }
}

inline Outcome ReadEverything(const std::uint8_t* data, std::size_t size)
{
    Outcome outcome;
    pugi::xml_document document;
    if (!document.load_buffer(data, size) || !document.document_element())
        return outcome;
    for (pugi::xml_node node : ListRecordNodes(document)) {
        Check<TPlate>(outcome, "ReadMaterialNode", node, ReadMaterialNode, WriteMaterialNode, true);
        Check<TPlate>(outcome, "ReadGlazingNode", node, ReadGlazingNode, WriteGlazingNode, false);
        Check<TProfile>(outcome, "ReadProfileNode", node, ReadProfileNode, WriteProfileNode, false);
        Check<TFloorCover>(outcome, "ReadFloorCoverNode", node, ReadFloorCoverNode, WriteFloorCoverNode,
                           false);
        Check<TInfill>(outcome, "ReadAbsorptionNode", node, ReadAbsorptionNode, WriteAbsorptionNode, false);
    }
    return outcome;
}

} // namespace list_reader_driver
