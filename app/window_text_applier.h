#pragma once

// Puts the rows of languages/ on a window: controls are found by object name, and the
// layering of a complete language over English is done here, once for every language.

#include "engine/interface_texts.h"
#include "engine/program_state.h"
#include "languages/english_texts.h"
#include "languages/window_text_table.h"

#include <cstdint>
#include <functional>
#include <span>

class QWidget;

// The row conditions that hold under the evaluation standard of `options`, for the region
// the texts of `t` were set for.
std::uint32_t CurrentTextConditions(const TInterfaceTexts& t, const TProgramOptions& options);

// Sets each row whose condition holds, reading table entries from `t`. A control the
// window does not have is passed over.
void ApplyTextRows(QWidget* window, std::span<const window_texts::Row> rows, const TInterfaceTexts& t,
                   std::uint32_t conditions);

// The English rows of the window, reading table entries from `t`; false when the window
// has no English table.
bool ApplyEnglishWindowTable(QWidget* window, const TInterfaceTexts& t, std::uint32_t conditions);

// The English rows read with the English table as it stands before any language is
// applied: the texts a window has as it is built.
void ApplyFirstEnglishTexts(QWidget* window);

// One language's rows over the texts in place. When the language lies over English,
// `englishAgain` first puts the English texts back with `t` (the language's table), so the
// English texts that are table entries read in this language; the texts the language keeps
// are held through it. Then the language's own rows.
void ApplyLanguageLayer(QWidget* window, const window_texts::WindowTable& language,
                        const std::function<void()>& englishAgain, const TInterfaceTexts& t,
                        std::uint32_t conditions);

// A complete language's rows over the texts in place, as ApplyLanguageLayer; the English
// texts are the window's English rows, or `englishRoutine` for a window whose English texts
// are set by code. False when the language has no table for the window (nothing changes).
bool ApplyLanguageWindowTable(QWidget* window, std::uint8_t language, const TInterfaceTexts& t,
                              std::uint32_t conditions, const std::function<void()>& englishRoutine);

// What code still sets beside the rows.
struct WindowTextCode {
    // The English texts of a window that has no English rows, reading entries from the table given.
    std::function<void(QWidget*, const TInterfaceTexts&)> English;
    // What a complete language sets by code after its rows (the editor's windows, type that
    // must fit), reading entries from the table given.
    std::function<void(QWidget*, std::uint8_t, const TInterfaceTexts&)> Complete;
};

// The texts of `language` on a window made after the language was applied, layer on layer:
// English from the English table; the complete language (the language itself or, for a
// partial one, the last complete language applied, `current.FullLanguage`) from its own
// table; a partial language's rows over that, from `current`, the table in use.
void ApplyWindowLanguage(QWidget* window, std::uint8_t language, const TInterfaceTexts& current,
                         const LanguageSettings& settings, std::uint32_t conditions, const WindowTextCode& code);
