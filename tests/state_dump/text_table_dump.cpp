/*
 * Writes every interface text as one line of name and quoted value. The entries
 * InterfaceTextEntries lists come first, read through their member pointers; then the panel names,
 * the accuracy texts, the report labels and the full-language marker.
 */
#include "text_table_dump.h"

#include "engine/interface_texts.h"

DumpLines TextTableLines(const TInterfaceTexts& t)
{
    DumpLines lines;
    // Each line holds the group character, the name and the quoted text, in the order
    // InterfaceTextEntries gives.
    for (const InterfaceTextEntry& entry : InterfaceTextEntries())
        lines << QString(QLatin1Char(entry.Group)) + QLatin1Char(' ') +
                     QString::fromLatin1(entry.Name.data(), static_cast<qsizetype>(entry.Name.size())) +
                     QLatin1Char(' ') + Quoted(t.*entry.Text);
    for (int panel = TPanelNames::First; panel <= TPanelNames::Last; ++panel)
        lines << QStringLiteral("PanelNames[%1] ").arg(panel) + Quoted(t.PanelNames[panel]);
    for (std::size_t n = 0; n < t.AccuracyTexts.size(); ++n)
        lines << QStringLiteral("AccuracyTexts[%1] ").arg(n) + Quoted(t.AccuracyTexts[n]);
    const TPrintOut& r = t.ReportTexts;
    const std::pair<const char*, const std::string*> report[] = {
        {"Title", &r.Title},         {"AccuracyNote", &r.AccuracyNote},
        {"ImpactAccuracyNote", &r.ImpactAccuracyNote}, {"RainAccuracyNote", &r.RainAccuracyNote},
        {"JobName", &r.JobName},     {"JobNo", &r.JobNo},
        {"Date", &r.Date},           {"FileName", &r.FileName},
        {"PageNo", &r.PageNo},       {"Initials", &r.Initials},
        {"Notes", &r.Notes}};
    for (const auto& [name, text] : report)
        lines << QStringLiteral("ReportTexts.") + QString::fromLatin1(name) + QLatin1Char(' ') + Quoted(*text);
    // An empty FullLanguage is written as "none", which tells it apart from any number.
    lines << QStringLiteral("FullLanguage ") +
                 (t.FullLanguage ? QString::number(*t.FullLanguage) : QStringLiteral("none"));
    return lines;
}
