#pragma once

// The interface languages this release carries, as data: each one's table words, its
// windows' rows and what else it says, by its index (0 English, 1 French, 2 German,
// 3 Spanish, 4 Swedish, 5 Polish, 6 Traditional Chinese, 7 Hungarian).

#include "languages/english_texts.h"
#include "languages/window_text_table.h"

#include <cstdint>
#include <span>

namespace window_texts {

// The partition dialog's notes on Sewell's correction and edge damping.
struct PanelDimensionsNotes {
    const char* SewellEnabled;
    const char* SewellDisabled;
    const char* EdgeDampingEnabled;
    const char* EdgeDampingDisabled;
};

struct InterfaceLanguage {
    // Its words over the table in place.
    void (*SetTableTexts)(TInterfaceTexts& texts, const LanguageSettings& settings);
    // Its windows' rows.
    std::span<const WindowTable> (*Windows)();
    // A partial translation lies over the last complete language applied, whose texts
    // stay wherever it has no words of its own.
    bool Partial = false;
    // The partition dialog's notes; none: those of the language beneath (English's for a
    // complete language).
    const PanelDimensionsNotes* Notes = nullptr;
    // The language as locale names write it ("de", "zh_TW"): it names the catalogues of the
    // words the toolkit draws itself in this language.
    const char* LocaleName = "en";
};

// The language at `index`, or nullptr for one this release does not carry.
const InterfaceLanguage* FindInterfaceLanguage(std::uint8_t index);

} // namespace window_texts
