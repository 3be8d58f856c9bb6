/*
 * Lists the eight interface languages in index order. Each entry pairs the function that rewrites
 * the text table with the function returning its window rows, and adds a partial flag, optional
 * dimension-dialog notes and a locale name. FindInterfaceLanguage is the only way into the table,
 * returning an entry by index. Hungarian alone is marked partial, and Spanish and Hungarian are
 * the only entries without notes.
 */
#include "languages/interface_languages.h"

#include "languages/chinese_texts.h"
#include "languages/chinese_windows.h"
#include "languages/english_windows.h"
#include "languages/french_texts.h"
#include "languages/french_windows.h"
#include "languages/german_texts.h"
#include "languages/german_windows.h"
#include "languages/hungarian_texts.h"
#include "languages/hungarian_windows.h"
#include "languages/polish_texts.h"
#include "languages/polish_windows.h"
#include "languages/spanish_texts.h"
#include "languages/spanish_windows.h"
#include "languages/swedish_texts.h"
#include "languages/swedish_windows.h"

#include <iterator>

namespace window_texts {

namespace {

// Each field is a string literal with static storage, so the pointers taken in Languages below
// stay valid for the whole run.
constexpr PanelDimensionsNotes EnglishNotes = {"Sewell's correction enabled", "Sewell's correction disabled",
                                               "Edge damping enabled", "Edge damping disabled"};
constexpr PanelDimensionsNotes FrenchNotes = {"Correction de Sewell activée", "Correction de Sewell désactivée",
                                              "Amortissement en rive activé", "Amortissement en rive désactivé"};
// German has words for the enabled states only.
constexpr PanelDimensionsNotes GermanNotes = {"Sewell-Korrektur aktiviert", "Sewell's correction disabled",
                                              "Randdämpfung aktiviert", "Edge damping disabled"};
constexpr PanelDimensionsNotes SwedishNotes = {"Sewell's korrektion används", "Sewell's korrektion används inte",
                                               "Kantdämpning används", "Kantdämpning används inte"};
constexpr PanelDimensionsNotes PolishNotes = {"Korekcja Sewell'a włączona", " Korekcja Sewell'a wyłączona",
                                              "Aktywne tłumienie na krawędzi", " Wyłączone tłumienie na krawędzi"};
constexpr PanelDimensionsNotes ChineseNotes = {" 啟用Sewell修正", "停用Sewell修正", "啟用邊緣阻尼", "停用邊緣阻尼"};

// Spanish has no words for the partition dialog's notes.
const InterfaceLanguage Languages[] = {
    {SetEnglishTableTexts, EnglishWindowTables, false, &EnglishNotes, "en"},
    {SetFrenchTableTexts, FrenchWindowTables, false, &FrenchNotes, "fr"},
    {SetGermanTableTexts, GermanWindowTables, false, &GermanNotes, "de"},
    {SetSpanishTableTexts, SpanishWindowTables, false, nullptr, "es"},
    {SetSwedishTableTexts, SwedishWindowTables, false, &SwedishNotes, "sv"},
    {SetPolishTableTexts, PolishWindowTables, false, &PolishNotes, "pl"},
    {SetChineseTableTexts, ChineseWindowTables, false, &ChineseNotes, "zh_TW"},
    {SetHungarianTableTexts, HungarianWindowTables, true, nullptr, "hu"},
};

} // namespace

// Indexes follow the order of Languages above, so reordering that table changes which language
// each stored index selects.
const InterfaceLanguage* FindInterfaceLanguage(std::uint8_t index)
{
    // The bound is the table's eight entries: 7 yields Hungarian and 8 yields nullptr. No high bit
    // is masked off here, so 130 (0x80 | 2) yields nullptr rather than German.
    return index < std::size(Languages) ? &Languages[index] : nullptr;
}

} // namespace window_texts
