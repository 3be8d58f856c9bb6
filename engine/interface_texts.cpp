/*
 * Expands the shared text list into one entry per named text, giving its name, group letter and
 * member pointer.
 */
#include "engine/interface_texts.h"

namespace {

constexpr InterfaceTextEntry Entries[] = {
#define ORVEL_TEXT(group, name) {#name, (#group)[0], &TInterfaceTexts::name},
#include "engine/interface_text_list.h"
#undef ORVEL_TEXT
};

} // namespace

std::span<const InterfaceTextEntry> InterfaceTextEntries()
{
    return Entries;
}
