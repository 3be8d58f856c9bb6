/*
 * Turns one Qt object into the "key value" lines of a dump and tells the window walk what to look
 * inside. ObjectTexts sends actions to ActionTexts and widgets to WidgetTexts. WidgetTexts takes
 * the first matching class branch, then adds the hints and font any widget may carry; tabs, item
 * views and charts have their own helpers. Most texts go through Add, which drops empty ones, so a
 * missing key means an empty text. ObjectState gives the shown and enabled flags, and WalkInto
 * stops the walk at controls whose inner parts these texts already cover.
 */
#include "widget_texts.h"

#include "dump_text.h"

#include "app/delta_l_chart.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QBarCategoryAxis>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeView>
#include <QValueAxis>
#include <QWidgetAction>
#include <QXYSeries>

namespace {

// Drops an empty text, so the key is absent rather than paired with an empty quote.
void Add(QStringList& out, const QString& key, const QString& text)
{
    if (!text.isEmpty())
        out << key + QLatin1Char(' ') + Quoted(text);
}

QString YesNo(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

// Index(3) gives "[3]", appended straight to a key, as in entry[3].
QString Index(int n)
{
    return QLatin1Char('[') + QString::number(n) + QLatin1Char(']');
}

// The entries of a menu, a menu bar or a tool bar in their order: separators as "---", a
// sub-menu marked, a control by its name, a hidden entry marked.
void Entries(QStringList& out, const QList<QAction*>& actions)
{
    // Counts every action, separators and hidden ones included, so an entry's index is its
    // position in the list.
    int n = 0;
    for (QAction* action : actions) {
        QString entry;
        // A widget action with a default widget is named by that widget's object name. Other
        // actions are named by their quoted text, with " menu" added when a sub-menu hangs from
        // them.
        if (action->isSeparator())
            entry = QStringLiteral("---");
        else if (auto* widgetAction = qobject_cast<QWidgetAction*>(action);
                 widgetAction && widgetAction->defaultWidget())
            entry = QStringLiteral("control ") + widgetAction->defaultWidget()->objectName();
        else
            entry = Quoted(action->text()) + (action->menu() ? QStringLiteral(" menu") : QString());
        // Applies to all three kinds, e.g. "entry[2] --- hidden" for a hidden separator.
        if (!action->isVisible())
            entry += QStringLiteral(" hidden");
        out << QStringLiteral("entry") + Index(n++) + QLatin1Char(' ') + entry;
    }
}

// Writes one line per tab with its hidden and disabled flags, then its tip only when set, then the
// current index last. A bar with no tabs gives only "current -1".
void TabTexts(QStringList& out, QTabBar* bar)
{
    for (int i = 0; i < bar->count(); ++i) {
        QString tab = QStringLiteral("tab") + Index(i) + QLatin1Char(' ') + Quoted(bar->tabText(i));
        if (!bar->isTabVisible(i))
            tab += QStringLiteral(" hidden");
        if (!bar->isTabEnabled(i))
            tab += QStringLiteral(" disabled");
        out << tab;
        Add(out, QStringLiteral("tab-tip") + Index(i), bar->tabToolTip(i));
    }
    out << QStringLiteral("current ") + QString::number(bar->currentIndex());
}

// Every cell of a model with its header texts; a tree's rows by their path of row numbers.
void ModelCells(QStringList& out, QAbstractItemView* view, const QModelIndex& parent, const QString& prefix)
{
    QAbstractItemModel* model = view->model();
    // At most one of these casts succeeds, since the three views are separate classes. Each has
    // its own row-hiding call, and a tree's needs the parent.
    auto* table = qobject_cast<QTableView*>(view);
    auto* tree = qobject_cast<QTreeView*>(view);
    auto* list = qobject_cast<QListView*>(view);
    for (int row = 0; row < model->rowCount(parent); ++row) {
        // Nested rows carry their parents' numbers: row 0 under top-level row 2 is named "2.0",
        // giving cells such as cell[2.0,1].
        const QString rowName = prefix + QString::number(row);
        const bool hidden = (table && table->isRowHidden(row)) || (tree && tree->isRowHidden(row, parent)) ||
                            (list && list->isRowHidden(row));
        // A hidden row is marked, but its cells are still written.
        if (hidden)
            out << QStringLiteral("row[") + rowName + QStringLiteral("] hidden");
        for (int column = 0; column < model->columnCount(parent); ++column) {
            const QModelIndex index = model->index(row, column, parent);
            const QString cell = QStringLiteral("cell[") + rowName + QLatin1Char(',') + QString::number(column) +
                                 QLatin1Char(']');
            Add(out, cell, model->data(index, Qt::DisplayRole).toString());
            Add(out, cell + QStringLiteral("-tip"), model->data(index, Qt::ToolTipRole).toString());
            // Written only when the model answers this role, as the number of the Qt::CheckState:
            // 0 unchecked, 1 partly, 2 checked.
            const QVariant check = model->data(index, Qt::CheckStateRole);
            if (check.isValid())
                out << cell + QStringLiteral("-check ") + QString::number(check.toInt());
            // Only trees are descended. A row's children are written right after its column 0
            // cell, before its column 1 cell.
            if (tree && model->hasChildren(index) && column == 0)
                ModelCells(out, view, index, rowName + QLatin1Char('.'));
        }
    }
}

void ItemViewTexts(QStringList& out, QAbstractItemView* view)
{
    QAbstractItemModel* model = view->model();
    // A view without a model writes nothing.
    if (!model)
        return;
    auto* table = qobject_cast<QTableView*>(view);
    // Every view gets its column headers, but only a table view reports hidden columns and, below,
    // row headers.
    for (int column = 0; column < model->columnCount(); ++column) {
        const QString key = QStringLiteral("column") + Index(column);
        Add(out, key, model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
        if (table && table->isColumnHidden(column))
            out << key + QStringLiteral(" hidden");
    }
    if (table)
        for (int row = 0; row < model->rowCount(); ++row)
            Add(out, QStringLiteral("row-header") + Index(row),
                model->headerData(row, Qt::Vertical, Qt::DisplayRole).toString());
    // The cells follow the headers, starting at the root with no prefix.
    ModelCells(out, view, QModelIndex(), QString());
}

QString AxisPosition(const QAbstractAxis* axis)
{
    // Reports the axis orientation, not the side of the chart it is aligned to.
    return axis->orientation() == Qt::Horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical");
}

void ChartTexts(QStringList& out, QChart* chart)
{
    Add(out, QStringLiteral("chart-title"), chart->title());
    const QList<QAbstractAxis*> axes = chart->axes();
    for (int i = 0; i < axes.size(); ++i) {
        QAbstractAxis* axis = axes[i];
        const QString key = QStringLiteral("axis") + Index(i);
        out << key + QLatin1Char(' ') + AxisPosition(axis) + (axis->isVisible() ? QString() : QStringLiteral(" hidden"));
        Add(out, key + QStringLiteral("-title"), axis->titleText());
        // QCategoryAxis derives from QValueAxis, so a category axis gets this range line as well
        // as its labels below.
        if (auto* values = qobject_cast<QValueAxis*>(axis))
            out << key + QStringLiteral("-range ") + Exact(values->min()) + QLatin1Char(' ') + Exact(values->max());
        if (auto* categories = qobject_cast<QCategoryAxis*>(axis))
            for (const QString& label : categories->categoriesLabels())
                out << key + QStringLiteral("-label ") + Quoted(label) + QLatin1Char(' ') +
                           Exact(categories->endValue(label));
        // Bar category labels carry only their text, with no end value.
        if (auto* bars = qobject_cast<QBarCategoryAxis*>(axis))
            for (const QString& label : bars->categories())
                out << key + QStringLiteral("-label ") + Quoted(label);
    }
    const QList<QAbstractSeries*> series = chart->series();
    for (int i = 0; i < series.size(); ++i) {
        const QString key = QStringLiteral("series") + Index(i);
        out << key + QLatin1Char(' ') + Quoted(series[i]->name()) +
                   (series[i]->isVisible() ? QString() : QStringLiteral(" hidden"));
        if (auto* xy = qobject_cast<QXYSeries*>(series[i])) {
            QString points;
            // All points are joined on one line as x,y pairs after the key; a series without
            // points writes no line.
            for (const QPointF& p : xy->points())
                points += QLatin1Char(' ') + Exact(p.x()) + QLatin1Char(',') + Exact(p.y());
            if (!points.isEmpty())
                out << key + QStringLiteral("-points") + points;
        }
    }
    QLegend* legend = chart->legend();
    // Legend visibility is written even when the legend has no markers.
    out << QStringLiteral("legend ") + (legend->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"));
    const QList<QLegendMarker*> markers = legend->markers();
    for (int i = 0; i < markers.size(); ++i)
        out << QStringLiteral("legend") + Index(i) + QLatin1Char(' ') + Quoted(markers[i]->label()) +
                   (markers[i]->isVisible() ? QString() : QStringLiteral(" hidden"));
}

void DeltaLChartTexts(QStringList& out, const TDeltaLChart* chart)
{
    Add(out, QStringLiteral("axis-title"), chart->ValueAxisTitle());
    Add(out, QStringLiteral("frequency-axis-title"), chart->FrequencyAxisTitle());
    // Each of the fixed SeriesCount series is written, shown or not, and its values line appears
    // even when it holds no values.
    for (int i = 0; i < TDeltaLChart::SeriesCount; ++i) {
        const QString key = QStringLiteral("series") + Index(i);
        out << key + QLatin1Char(' ') + Quoted(chart->SeriesTitle(i)) +
                   (chart->SeriesShown(i) ? QString() : QStringLiteral(" hidden"));
        QString values;
        for (const double v : chart->SeriesValues(i))
            values += QLatin1Char(' ') + Exact(v);
        out << key + QStringLiteral("-values") + values;
    }
}

void ActionTexts(QStringList& out, QAction* action)
{
    // A separator gets only this line; its text, tips and shortcut are not read.
    if (action->isSeparator()) {
        out << QStringLiteral("separator");
        return;
    }
    Add(out, QStringLiteral("text"), action->text());
    // Qt offers the text without its accelerator as the hint when none was set.
    QString plain = action->text();
    plain.remove(QLatin1Char('&'));
    // For example, text "&Open" with no tip set gives the tip "Open", which equals plain and is
    // left out; any other tip is written.
    if (action->toolTip() != plain)
        Add(out, QStringLiteral("tip"), action->toolTip());
    Add(out, QStringLiteral("status-tip"), action->statusTip());
    // PortableText spells the shortcut the same way on every platform.
    Add(out, QStringLiteral("shortcut"), action->shortcut().toString(QKeySequence::PortableText));
    if (action->isCheckable())
        out << QStringLiteral("checked ") + YesNo(action->isChecked());
}

void WidgetTexts(QStringList& out, QWidget* w, DumpScope scope)
{
    // Only a window's title is written; a child's window title is not read.
    if (w->isWindow())
        Add(out, QStringLiteral("title"), w->windowTitle());
    // A message box's text, buttons and check box are written here. WalkInto keeps the walk out of
    // its children, so its inner labels and buttons do not repeat these lines.
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
        Add(out, QStringLiteral("text"), box->text());
        Add(out, QStringLiteral("informative"), box->informativeText());
        Add(out, QStringLiteral("detail"), box->detailedText());
        for (QAbstractButton* button : box->buttons())
            Add(out, QStringLiteral("button"), button->text());
        if (box->checkBox())
            Add(out, QStringLiteral("check-box"), box->checkBox()->text());
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        Add(out, QStringLiteral("text"), label->text());
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        // Check boxes and radio buttons land here through QAbstractButton; "checked" is written
        // only for checkable buttons.
        Add(out, QStringLiteral("text"), button->text());
        Add(out, QStringLiteral("shortcut"), button->shortcut().toString(QKeySequence::PortableText));
        if (button->isCheckable())
            out << QStringLiteral("checked ") + YesNo(button->isChecked());
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        Add(out, QStringLiteral("title"), group->title());
        if (group->isCheckable())
            out << QStringLiteral("checked ") + YesNo(group->isChecked());
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        Add(out, QStringLiteral("text"), edit->text());
        Add(out, QStringLiteral("placeholder"), edit->placeholderText());
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        Add(out, QStringLiteral("text"), plain->toPlainText());
        Add(out, QStringLiteral("placeholder"), plain->placeholderText());
    } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
        Add(out, QStringLiteral("text"), rich->toPlainText());
        Add(out, QStringLiteral("placeholder"), rich->placeholderText());
    } else if (auto* list = qobject_cast<QComboBox*>(w)) {
        // The full scope writes item[i] lines, the form widget_dump folds when an earlier list
        // holds the same items. The shown scope writes only the count, as a closed list shows it.
        if (scope == DumpScope::Everything)
            for (int i = 0; i < list->count(); ++i)
                out << QStringLiteral("item") + Index(i) + QLatin1Char(' ') + Quoted(list->itemText(i));
        else
            out << QStringLiteral("items ") + QString::number(list->count());
        // Written in both scopes; an empty list gives index -1.
        out << QStringLiteral("current ") + QString::number(list->currentIndex()) + QLatin1Char(' ') +
                   Quoted(list->currentText());
    } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        TabTexts(out, tabs->tabBar());
    } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
        TabTexts(out, bar);
    } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
        ItemViewTexts(out, view);
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
        Add(out, QStringLiteral("text"), spin->text());
    } else if (auto* progress = qobject_cast<QProgressBar*>(w)) {
        Add(out, QStringLiteral("text"), progress->text());
    } else if (auto* status = qobject_cast<QStatusBar*>(w)) {
        Add(out, QStringLiteral("message"), status->currentMessage());
    } else if (auto* menu = qobject_cast<QMenu*>(w)) {
        Add(out, QStringLiteral("title"), menu->title());
        Entries(out, menu->actions());
    } else if (qobject_cast<QMenuBar*>(w) || qobject_cast<QToolBar*>(w)) {
        Entries(out, w->actions());
    } else if (auto* chart = qobject_cast<QChartView*>(w)) {
        ChartTexts(out, chart->chart());
    } else if (auto* deltaL = qobject_cast<TDeltaLChart*>(w)) {
        DeltaLChartTexts(out, deltaL);
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(w); slider && !qobject_cast<QScrollBar*>(w)) {
        out << QStringLiteral("value ") + QString::number(slider->value());
    }
    // These hints are read for every widget, after whichever branch matched.
    Add(out, QStringLiteral("tip"), w->toolTip());
    Add(out, QStringLiteral("status-tip"), w->statusTip());
    Add(out, QStringLiteral("whats-this"), w->whatsThis());
    // Only a font set on this widget itself is written, so a parent's inherited font does not
    // repeat on every child. pointSizeF is -1 when the font was set in pixels.
    if (w->testAttribute(Qt::WA_SetFont)) {
        const QFont font = w->font();
        out << QStringLiteral("font ") + Quoted(font.family()) + QLatin1Char(' ') + Exact(font.pointSizeF()) +
                   (font.bold() ? QStringLiteral(" bold") : QString());
    }
}

} // namespace

QStringList ObjectTexts(QObject* object, DumpScope scope)
{
    QStringList out;
    // Actions are checked first; an object that is neither an action nor a widget gives an empty
    // list.
    if (auto* action = qobject_cast<QAction*>(object))
        ActionTexts(out, action);
    else if (auto* widget = qobject_cast<QWidget*>(object))
        WidgetTexts(out, widget, scope);
    return out;
}

QString ObjectState(QObject* object)
{
    bool shown = false;
    bool enabled = false;
    if (auto* action = qobject_cast<QAction*>(object)) {
        shown = action->isVisible();
        enabled = action->isEnabled();
    } else if (auto* widget = qobject_cast<QWidget*>(object)) {
        shown = widget->isVisible();
        enabled = widget->isEnabled();
    } else {
        // Other objects have no state, and the walk then writes only their path and class.
        return QString();
    }
    return (shown ? QStringLiteral("shown") : QStringLiteral("hidden")) +
           (enabled ? QString() : QStringLiteral(" disabled"));
}

bool WalkInto(QObject* object)
{
    // The texts of these controls already cover what their children hold, such as a combo box's
    // items, a spin box's editor and a table's headers through its model, so the walk does not
    // descend into them.
    return !qobject_cast<QComboBox*>(object) && !qobject_cast<QAbstractSpinBox*>(object) &&
           !qobject_cast<QHeaderView*>(object) && !qobject_cast<QScrollBar*>(object) &&
           !qobject_cast<QLineEdit*>(object) && !qobject_cast<QTabBar*>(object) &&
           !qobject_cast<QMessageBox*>(object) && !qobject_cast<QTextEdit*>(object) &&
           !qobject_cast<QPlainTextEdit*>(object);
}
