/*
 * Expands the brace references in window-table row texts against an interface text table, checks
 * that a text's references resolve, and finds a language's window tables. ExpandText scans each
 * {…} pair and hands its inside to Resolve. Resolve handles program values and counters first,
 * then strips a '|' fallback and a ':trim' suffix, and looks the name up through Entry. Entry
 * tries report fields, then indexed panel and accuracy names, and finally the named list from
 * InterfaceTextEntries. ReferencesResolve runs the same Resolve against a default-built table, so
 * it tests names, not whether entries hold text.
 */
#include "languages/window_text_table.h"

#include "languages/interface_languages.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace window_texts {

namespace {

// The number inside "Name[n]" when `ref` starts with `prefix` + "[".
std::optional<int> IndexAfter(std::string_view ref, std::string_view prefix)
{
    // The size test demands at least one character between the brackets. E.g. "PanelNames[2]"
    // gives digits "2" and the result 2. "PanelNames[]" is too short, and "PanelNames[2x]" fails
    // because from_chars stops before 'x'. A leading '-' parses, so callers bound-check the
    // result.
    if (ref.size() < prefix.size() + 3 || ref.substr(0, prefix.size()) != prefix || ref[prefix.size()] != '[' ||
        ref.back() != ']')
        return std::nullopt;
    const std::string_view digits = ref.substr(prefix.size() + 1, ref.size() - prefix.size() - 2);
    int n = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return n;
}

const std::string* ReportText(const TPrintOut& report, std::string_view name)
{
    // The match is exact and case-sensitive; an unknown field gives nullptr, which Resolve treats
    // as no entry.
    const std::pair<std::string_view, const std::string TPrintOut::*> fields[] = {
        {"Title", &TPrintOut::Title},     {"AccuracyNote", &TPrintOut::AccuracyNote},
        {"ImpactAccuracyNote", &TPrintOut::ImpactAccuracyNote},
        {"RainAccuracyNote", &TPrintOut::RainAccuracyNote},
        {"JobName", &TPrintOut::JobName}, {"JobNo", &TPrintOut::JobNo},
        {"Date", &TPrintOut::Date},       {"FileName", &TPrintOut::FileName},
        {"PageNo", &TPrintOut::PageNo},   {"Initials", &TPrintOut::Initials},
        {"Notes", &TPrintOut::Notes}};
    for (const auto& [field, member] : fields)
        if (field == name)
            return &(report.*member);
    return nullptr;
}

// The table entry a reference names, or nullptr.
const std::string* Entry(const TInterfaceTexts& table, std::string_view name)
{
    // 12 is the length of "ReportTexts."; the rest, e.g. "JobNo", names the field.
    if (name.starts_with("ReportTexts."))
        return ReportText(table.ReportTexts, name.substr(12));
    if (const auto panel = IndexAfter(name, "PanelNames"))
        return *panel >= TPanelNames::First && *panel <= TPanelNames::Last ? &table.PanelNames[*panel] : nullptr;
    if (const auto accuracy = IndexAfter(name, "AccuracyTexts"))
        return *accuracy >= 0 && *accuracy < static_cast<int>(table.AccuracyTexts.size())
                   ? &table.AccuracyTexts[static_cast<std::size_t>(*accuracy)]
                   : nullptr;
    // Names that are not well-formed indexed or report references fall through to a linear
    // exact-name search.
    const auto entries = InterfaceTextEntries();
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [name](const InterfaceTextEntry& e) { return e.Name == name; });
    return found == entries.end() ? nullptr : &(table.*(found->Text));
}

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(blanks);
    // Empty or all-blank text gives an empty view; "  Mass " gives "Mass".
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The text of one reference (what lies between the braces), or nothing when it names no entry.
std::optional<std::string> Resolve(std::string_view ref, const TInterfaceTexts& table, int first, int second,
                                   const ProgramValues& values)
{
    // These names are tested before any table lookup, so no table entry can be reached under them.
    if (ref == "Version")
        return values.Version;
    // "Shortcut:" with nothing after it falls through to the table lookup; without a Shortcut
    // function the reference becomes empty text rather than staying as written.
    if (ref.starts_with("Shortcut:") && ref.size() > 9)
        return values.Shortcut ? values.Shortcut(ref.substr(9)) : std::string();
    if (ref == "1")
        return std::to_string(first);
    if (ref == "2")
        return std::to_string(second);
    std::optional<std::string_view> fallback;
    // The fallback is split off before ':trim' is looked for. Thus "txtX:trim|Y" trims, while
    // "txtX|Y:trim" takes "Y:trim" as the fallback. The fallback itself is never trimmed.
    if (const auto bar = ref.find('|'); bar != std::string_view::npos) {
        fallback = ref.substr(bar + 1);
        ref = ref.substr(0, bar);
    }
    bool trim = false;
    if (ref.ends_with(":trim")) {
        trim = true;
        ref.remove_suffix(5);
    }
    const std::string* entry = Entry(table, ref);
    if (!entry)
        return std::nullopt;
    // The fallback applies only to a known entry that is empty; an unknown name still yields
    // nothing.
    if (fallback && entry->empty())
        return std::string(*fallback);
    return std::string(trim ? Trimmed(*entry) : std::string_view(*entry));
}

} // namespace

std::string ExpandText(std::string_view text, const TInterfaceTexts& table, int first, int second,
                       const ProgramValues& values)
{
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const auto open = text.find('{');
        // '}' is sought from the '{' on, so a '}' before it is copied as plain text. A '{' with no
        // later '}' ends the scan and copies the rest unchanged. In "{a{b}" the reference is
        // "a{b".
        const auto close = open == std::string_view::npos ? open : text.find('}', open);
        if (close == std::string_view::npos) {
            out += text;
            break;
        }
        out += text.substr(0, open);
        const auto resolved = Resolve(text.substr(open + 1, close - open - 1), table, first, second, values);
        // E.g. "{9}" names nothing and stays "{9}" in the output.
        out += resolved ? *resolved : std::string(text.substr(open, close - open + 1));
        text.remove_prefix(close + 1);
    }
    return out;
}

bool ReferencesResolve(std::string_view text)
{
    // Entry returns addresses into this shared default table, so any known name passes even with
    // empty text. Counters of 0 and empty ProgramValues suffice because those references always
    // resolve.
    static const TInterfaceTexts empty;
    while (!text.empty()) {
        const auto open = text.find('{');
        if (open == std::string_view::npos)
            return text.find('}') == std::string_view::npos;
        const auto close = text.find('}', open);
        // Stricter than ExpandText: a stray '}' before a '{' or after the last reference, or a '{'
        // with no '}', fails the text.
        if (close == std::string_view::npos || text.substr(0, open).find('}') != std::string_view::npos ||
            !Resolve(text.substr(open + 1, close - open - 1), empty, 0, 0, {}))
            return false;
        text.remove_prefix(close + 1);
    }
    return true;
}

const WindowTable* FindWindowTable(std::span<const WindowTable> tables, std::string_view window)
{
    // The first table whose name matches exactly wins.
    for (const WindowTable& table : tables)
        if (window == table.Window)
            return &table;
    return nullptr;
}

std::span<const WindowTable> WindowTables(std::uint8_t language)
{
    const InterfaceLanguage* found = FindInterfaceLanguage(language);
    // An unknown language gives an empty span, just as a language with no tables does.
    return found ? found->Windows() : std::span<const WindowTable>();
}

} // namespace window_texts
