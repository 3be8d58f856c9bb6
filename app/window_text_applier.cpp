/*
 * Puts table rows of window texts on a window's controls, which are found by object name through
 * ControlTexts. ApplyTextRows keeps only the rows whose condition bits all hold, expands counted
 * rows over their two ranges and passes each text to SetText, which sends it by property to a
 * caption, hint, item, placeholder, heading, chart title, cell or window property.
 * ApplyWindowLanguage lays English first, then a complete language, then a partial one.
 * ApplyLanguageLayer reads the texts a language keeps before English is put back and writes them
 * again afterwards, so the order of those steps matters.
 */
#include "app/window_text_applier.h"

#include "app/controls.h"
#include "app/delta_l_chart.h"
#include "app/language_switch.h"
#include "app/program_settings.h"
#include "app/results_chart.h"

#include "engine/program_state.h"
#include "languages/interface_languages.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_chart.h"
#include "widgets/chart_axis_titles.h"
#include "widgets/qt_text.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include <optional>
#include <vector>

using window_texts::Property;
using window_texts::Row;

namespace {

// A row's control name expanded for the counters `first` and `second`, read against a
// default-constructed TInterfaceTexts rather than the texts in use.
QString Counted(const char* name, int first, int second)
{
    return Q(window_texts::ExpandText(name, TInterfaceTexts{}, first, second));
}

void SetChartText(QObject* chart, Property what, int index, const QString& text)
{
    // Each chart kind takes what it can: the results chart puts every property other than an axis
    // on series `index`, and the outdoor-indoor chart drops a series index outside 0 to
    // LevelSeries::Count - 1; a plain chart view takes only axis titles.
    if (auto* results = qobject_cast<TResultsChart*>(chart)) {
        if (what == Property::LevelAxis)
            results->SetLevelAxisTitle(text);
        else if (what == Property::FrequencyAxis)
            results->SetFrequencyAxisTitle(text);
        else
            results->SetSeriesTitle(index, text);
    } else if (auto* deltaL = qobject_cast<TDeltaLChart*>(chart)) {
        // The ΔL chart sets both axis titles in one call, so the title that stays is read back and
        // passed unchanged; a series text is ignored for this chart.
        if (what == Property::LevelAxis)
            deltaL->SetAxisTitles(text, deltaL->FrequencyAxisTitle());
        else if (what == Property::FrequencyAxis)
            deltaL->SetAxisTitles(deltaL->ValueAxisTitle(), text);
    } else if (auto* levels = qobject_cast<TOutdoorIndoorChart*>(chart)) {
        if (what == Property::LevelAxis)
            levels->SetLevelAxisTitle(text);
        else if (what == Property::FrequencyAxis)
            levels->SetFrequencyAxisTitle(text);
        else if (index >= 0 && index < LevelSeries::Count)
            levels->SetSeriesTitle(index, text);
    } else if (auto* view = qobject_cast<QChartView*>(chart); view && what != Property::Series) {
        SetChartAxisTitle(view, what == Property::LevelAxis ? Qt::Vertical : Qt::Horizontal, text);
    }
}

// A text the window keeps in a property of its own: one item of a list, or the whole text.
void SetHeldText(QWidget* window, const QString& property, int index, const QString& text)
{
    // QObject::property takes a char name, hence the Latin-1 conversion.
    const QByteArray name = property.toLatin1();
    const QVariant held = window->property(name.constData());
    // A string-list property takes the text at `index` only when that index is in range; a plain
    // string property is replaced whole and `index` is ignored; a property of any other type, or
    // one the window does not have, is left alone.
    if (held.typeId() == QMetaType::QStringList) {
        QStringList texts = held.toStringList();
        if (index >= 0 && index < texts.size()) {
            texts[index] = text;
            window->setProperty(name.constData(), texts);
        }
    } else if (held.typeId() == QMetaType::QString) {
        window->setProperty(name.constData(), text);
    }
}

void SetText(QWidget* window, const ControlTexts& c, const QString& control, Property what, int index,
             const QString& text, int column = 0)
{
    // `index` is the item, column or series, and `column` only serves Cell; for Title `control` is
    // ignored and the window itself is renamed, and for Held `control` names a window property.
    // For the properties resolved here by cast, a control that is not found or is of another kind
    // is passed over.
    switch (what) {
    case Property::Caption:
        c.Caption(control, text);
        break;
    case Property::Hint:
        c.Hint(control, text);
        break;
    case Property::Label:
        c.Label(control, text);
        break;
    case Property::Item:
        c.Item(control, index, text);
        break;
    case Property::Title:
        window->setWindowTitle(text);
        break;
    case Property::Placeholder:
        if (auto* edit = qobject_cast<QLineEdit*>(c.Find(control)))
            edit->setPlaceholderText(text);
        else if (auto* list = qobject_cast<QComboBox*>(c.Find(control)))
            list->setPlaceholderText(text);
        break;
    case Property::Heading:
        // A heading past the last column is ignored; a missing header item is created first so the
        // text has somewhere to go.
        if (auto* grid = qobject_cast<QTableWidget*>(c.Find(control)); grid && index < grid->columnCount()) {
            if (!grid->horizontalHeaderItem(index))
                grid->setHorizontalHeaderItem(index, new QTableWidgetItem);
            grid->horizontalHeaderItem(index)->setText(text);
        }
        break;
    case Property::LevelAxis:
    case Property::FrequencyAxis:
    case Property::Series:
        SetChartText(c.Find(control), what, index, text);
        break;
    case Property::Cell:
        // Unlike a heading, a cell that does not exist yet is not created, so its text is dropped.
        if (auto* grid = qobject_cast<QTableWidget*>(c.Find(control)))
            if (QTableWidgetItem* cell = grid->item(index, column))
                cell->setText(text);
        break;
    case Property::Held:
        SetHeldText(window, control, index, text);
        break;
    }
}

// The text a kept row holds now, when the control has it.
std::optional<QString> TextNow(QWidget* window, const ControlTexts& c, const window_texts::Kept& kept)
{
    // Reads back what SetText would write, for the properties a language can keep; gives nothing
    // when the control is missing, is of another kind or lacks the index, and such a row is then
    // not restored.
    QObject* o = kept.What == Property::Title ? window : c.Find(kept.Control);
    switch (kept.What) {
    case Property::Title:
        return window->windowTitle();
    case Property::Hint:
        if (auto* action = qobject_cast<QAction*>(o))
            return action->toolTip();
        if (auto* widget = qobject_cast<QWidget*>(o))
            return widget->toolTip();
        return std::nullopt;
    case Property::Caption:
        return c.CaptionOf(kept.Control);
    case Property::Item:
        // Radio groups, combo boxes and tab widgets are tried in turn; the index must be below
        // that control's count.
        if (auto* radio = qobject_cast<TRadioGroup*>(o); radio && kept.Index < radio->Count())
            return radio->ItemText(kept.Index);
        if (auto* list = qobject_cast<QComboBox*>(o); list && kept.Index < list->count())
            return list->itemText(kept.Index);
        if (auto* tabs = qobject_cast<QTabWidget*>(o); tabs && kept.Index < tabs->count())
            return tabs->tabText(kept.Index);
        return std::nullopt;
    case Property::Placeholder:
        if (auto* edit = qobject_cast<QLineEdit*>(o))
            return edit->placeholderText();
        return std::nullopt;
    case Property::LevelAxis:
    case Property::FrequencyAxis: {
        const bool level = kept.What == Property::LevelAxis;
        if (auto* results = qobject_cast<TResultsChart*>(o))
            return level ? results->LevelAxisTitle() : results->FrequencyAxisTitle();
        if (auto* deltaL = qobject_cast<TDeltaLChart*>(o))
            return level ? deltaL->ValueAxisTitle() : deltaL->FrequencyAxisTitle();
        if (auto* view = qobject_cast<QChartView*>(o))
            return ChartAxisTitle(view, level ? Qt::Vertical : Qt::Horizontal);
        return std::nullopt;
    }
    case Property::Cell:
        if (auto* grid = qobject_cast<QTableWidget*>(o))
            if (const QTableWidgetItem* cell = grid->item(kept.Index, kept.Column))
                return cell->text();
        return std::nullopt;
    default:
        return std::nullopt; // labels, headings, series and cells are not kept by any language
    }
}

// A kept row of every item as one kept row per item the control has now.
std::vector<window_texts::Kept> EachKept(const ControlTexts& c, const window_texts::Kept& kept)
{
    // A row that keeps every item becomes one row per item present at this moment: a combo box
    // with 3 items gives rows for items 0, 1 and 2. A control that is not found or is of another
    // kind counts 0 and gives no rows; any other row passes through unchanged.
    if (kept.What != Property::Item || kept.Index != window_texts::EveryItem)
        return {kept};
    QObject* o = c.Find(kept.Control);
    int count = 0;
    if (auto* radio = qobject_cast<TRadioGroup*>(o))
        count = radio->Count();
    else if (auto* list = qobject_cast<QComboBox*>(o))
        count = list->count();
    else if (auto* tabs = qobject_cast<QTabWidget*>(o))
        count = tabs->count();
    std::vector<window_texts::Kept> items;
    for (int i = 0; i < count; ++i)
        items.push_back({kept.Control, Property::Item, i});
    return items;
}

} // namespace

std::uint32_t CurrentTextConditions(const TInterfaceTexts& t, const TProgramOptions& options)
{
    // Any non-zero evaluation standard counts as ASTM and zero as ISO; exactly one region bit is
    // added, so a row may ask for a standard, a region, both or neither.
    std::uint32_t conditions = options.EvaluationStandard != 0 ? window_texts::Astm : window_texts::Iso;
    conditions |=
        t.NorthAmerica ? window_texts::NorthAmerica : window_texts::OutsideNorthAmerica;
    return conditions;
}

void ApplyTextRows(QWidget* window, std::span<const Row> rows, const TInterfaceTexts& t, std::uint32_t conditions)
{
    const ControlTexts c(window);
    window_texts::ProgramValues values;
    // Row texts can name the version, ProgramVersion and ProgramRelease joined by a dot, and a
    // command's shortcut, which is the action's key sequence in the platform's native form or an
    // empty text when no such action exists.
    values.Version = std::string(ProgramVersion.str()) + "." + std::to_string(ProgramRelease);
    values.Shortcut = [&c](std::string_view command) {
        const auto* action = qobject_cast<QAction*>(c.Find(QString::fromUtf8(command.data(), qsizetype(command.size()))));
        return action ? action->shortcut().toString(QKeySequence::NativeText).toStdString() : std::string();
    };
    for (const Row& row : rows) {
        // A row holds only when all its condition bits are set: When = Astm|NorthAmerica is
        // skipped under Iso|NorthAmerica, and When = 0 always applies.
        if ((row.When & conditions) != row.When)
            continue;
        // Counted rows repeat over both ranges, and a range whose end is below its start runs no
        // times. With CountsItems the index moves with the first counter: From1 = 1, To1 = 3 and
        // Index = 0 set items 0, 1 and 2 for first = 1, 2 and 3.
        for (int first = row.From1; first <= row.To1; ++first)
            for (int second = row.From2; second <= row.To2; ++second)
                SetText(window, c, Counted(row.Control, first, second), row.What,
                        row.CountsItems ? row.Index + first - row.From1 : row.Index,
                        Q(window_texts::ExpandText(row.Text, t, first, second, values)), row.Column);
    }
}

bool ApplyEnglishWindowTable(QWidget* window, const TInterfaceTexts& t, std::uint32_t conditions)
{
    // Language 0 is English, and the table is chosen by the window's object name, so a window
    // without a matching table gets false and the caller may fall back to code.
    const auto* table = window_texts::FindWindowTable(window_texts::WindowTables(0), window->objectName().toStdString());
    if (!table)
        return false;
    ApplyTextRows(window, table->Rows, t, conditions);
    return true;
}

void ApplyFirstEnglishTexts(QWidget* window)
{
    TInterfaceTexts english;
    SetEnglishTableTexts(english, LanguageSettings{});
    // Only Iso is passed, with no region bit, so every row that asks for a region is skipped here.
    ApplyEnglishWindowTable(window, english, window_texts::Iso);
}

void ApplyLanguageLayer(QWidget* window, const window_texts::WindowTable& language,
                        const std::function<void()>& englishAgain, const TInterfaceTexts& t,
                        std::uint32_t conditions)
{
    // Kept texts must be read before englishAgain overwrites them and written back after it; a new
    // ControlTexts is built once English is back in place.
    if (language.OverEnglish) {
        std::vector<std::pair<window_texts::Kept, QString>> kept;
        {
            const ControlTexts c(window);
            for (const window_texts::Kept& k : language.Keeps)
                for (const window_texts::Kept& one : EachKept(c, k))
                    if (const auto text = TextNow(window, c, one))
                        kept.emplace_back(one, *text);
        }
        englishAgain();
        const ControlTexts c(window);
        for (const auto& [k, text] : kept)
            SetText(window, c, k.Control, k.What, k.Index, text, k.Column);
    }
    // The language's own rows go last, so they win over both the English texts and the kept ones.
    ApplyTextRows(window, language.Rows, t, conditions);
}

bool ApplyLanguageWindowTable(QWidget* window, std::uint8_t language, const TInterfaceTexts& t,
                              std::uint32_t conditions, const std::function<void()>& englishRoutine)
{
    const std::string name = window->objectName().toStdString();
    const auto* table = window_texts::FindWindowTable(window_texts::WindowTables(language), name);
    if (!table)
        return false;
    // A missing English table is not an error: englishRoutine, when given, sets English by code
    // instead; with neither, English is not put back before the language's rows.
    const auto* english = window_texts::FindWindowTable(window_texts::WindowTables(0), name);
    ApplyLanguageLayer(
        window, *table,
        [&] {
            if (english)
                ApplyTextRows(window, english->Rows, t, conditions);
            else if (englishRoutine)
                englishRoutine();
        },
        t, conditions);
    return true;
}

void ApplyWindowLanguage(QWidget* window, std::uint8_t language, const TInterfaceTexts& current,
                         const LanguageSettings& settings, std::uint32_t conditions, const WindowTextCode& code)
{
    // English comes from the English table where the window has one, else from code.English; a
    // window with neither keeps the texts it already has.
    const auto english = [&](const TInterfaceTexts& t) {
        if (!ApplyEnglishWindowTable(window, t, conditions) && code.English)
            code.English(window, t);
    };
    const window_texts::InterfaceLanguage* found = window_texts::FindInterfaceLanguage(language);
    // Language 0, or a language not listed, means English with the texts in use and nothing more.
    if (language == 0 || !found) {
        english(current);
        return;
    }
    // English first, from the English wording of the table, so a text the language in use
    // leaves out reads English here as after a switch.
    TInterfaceTexts table = current;
    // `table` is a copy of `current` switched to the English wording, so `current` stays unchanged
    // for the partial layer.
    SetEnglishTableTexts(table, settings);
    english(table);
    const auto complete = [&](std::uint8_t full, const TInterfaceTexts& t) {
        // For a window with no English table, the complete layer falls back to english(t), so its
        // English texts read with the same table `t`.
        if (full != 0)
            ApplyLanguageWindowTable(window, full, t, conditions, [&] { english(t); });
        if (code.Complete)
            code.Complete(window, full, t);
    };
    // A complete language is laid straight over English, with the texts in use.
    if (!found->Partial) {
        complete(language, current);
        return;
    }
    // The complete language beneath reads its own table, not the words the partial one replaced.
    const std::uint8_t beneath = current.FullLanguage.value_or(0);
    // With no full language recorded, `beneath` is 0: `table` stays English, complete() skips the
    // table layer, and only the Complete code runs, with language 0.
    if (const auto* full = window_texts::FindInterfaceLanguage(beneath); full && beneath != 0)
        full->SetTableTexts(table, settings);
    complete(beneath, table);
    // The partial language goes last, with the texts in use and no English routine, so over a
    // window without an English table English is not put back before its rows.
    ApplyLanguageWindowTable(window, language, current, conditions, {});
}
