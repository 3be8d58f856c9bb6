/*
 * Formats and parses the numbers of the calculator's grids and fields, and keeps each shown value
 * beside its text so that reading it back loses nothing to rounding. ShowCellNumber stores the
 * exact double and the text it produced in two item data roles. CellInput returns that double only
 * while the cell's text still equals the stored text, and otherwise parses the text. SetCellText
 * clears both roles, so typed text always wins. Fields and the memo note their shown text in a
 * dynamic property, and Edited compares the current text with it.
 */
#include "tools/outdoor_indoor_windows/grid_numbers.h"

#include "widgets/shown_numbers.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace {

// Beside a shown value: the value and the text it was shown as.
constexpr int HeldValueRole = Qt::UserRole + 1;
constexpr int ShownTextRole = Qt::UserRole + 2;
constexpr const char* ShownTextProperty = "shownText";

// Returns the item of a cell, making and installing one when the cell has none, so callers can
// always write to it. The grid owns the new item. Arguments go column first, while QTableWidget's
// item and setItem take the row first.
QTableWidgetItem& ItemOf(QTableWidget& grid, int column, int row)
{
    QTableWidgetItem* item = grid.item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        grid.setItem(row, column, item);
    }
    return *item;
}

} // namespace

QString CellNumber(double value, int decimals, char decimalSeparator)
{
    // The fixed format writes a value that rounds to zero as zero, whatever its sign.
    return FiniteFixedText(value, 4, decimals, decimalSeparator);
}

double CellValue(const QString& text, char decimalSeparator)
{
    return TypedReal(text.toStdString(), decimalSeparator);
}

QString FieldNumber(double value, char decimalSeparator)
{
    const QString general = FiniteGeneralText(value, 5, decimalSeparator);
    // One decimal is used only when the general text has no exponent and at most one digit after
    // the separator. For example, "12.3" has its separator at index 2 and size 4, so 4 - 2 = 2 and
    // the fixed one-decimal form is used. "12.346" gives 6 - 2 = 4, so the general text is kept.
    // Only an upper-case 'E' is taken as an exponent.
    const qsizetype separator = general.indexOf(QLatin1Char(decimalSeparator));
    const bool oneDecimalShowsIt =
        !general.contains(QLatin1Char('E')) && (separator < 0 || general.size() - separator <= 2);
    return oneDecimalShowsIt ? FiniteFixedText(value, 5, 1, decimalSeparator) : general;
}

QString CellText(const QTableWidget& grid, int column, int row)
{
    const QTableWidgetItem* item = grid.item(row, column);
    return item ? item->text() : QString();
}

void SetCellText(QTableWidget& grid, int column, int row, const QString& text)
{
    QTableWidgetItem& item = ItemOf(grid, column, row);
    // Drops the held value and its text so that CellInput parses the new text from now on.
    if (item.data(HeldValueRole).isValid()) {
        item.setData(HeldValueRole, QVariant());
        item.setData(ShownTextRole, QVariant());
    }
    item.setText(text);
}

void ShowCellNumber(QTableWidget& grid, int column, int row, double value, int decimals, char decimalSeparator)
{
    QTableWidgetItem& item = ItemOf(grid, column, row);
    const QString text = CellNumber(value, decimals, decimalSeparator);
    item.setText(text);
    item.setData(HeldValueRole, value);
    // The stored text is what CellInput compares against. Retyping exactly the same text keeps the
    // held value.
    item.setData(ShownTextRole, text);
}

double CellInput(const QTableWidget& grid, int column, int row, char decimalSeparator)
{
    if (const QTableWidgetItem* item = grid.item(row, column)) {
        const QVariant held = item->data(HeldValueRole);
        // A held value counts only while the text matches what was shown character for character.
        // A cell with no item, or with no held value, is parsed.
        if (held.isValid() && item->text() == item->data(ShownTextRole).toString())
            return held.toDouble();
    }
    return CellValue(CellText(grid, column, row), decimalSeparator);
}

void ShowFieldText(QLineEdit& field, const QString& text)
{
    field.setText(text);
    // What the field made of it (it may cut a long text) is what it shows.
    field.setProperty(ShownTextProperty, field.text());
}

bool Edited(const QLineEdit& field)
{
    const QVariant shown = field.property(ShownTextProperty);
    // Nothing noted counts as edited, so a field never filled through ShowFieldText always reads
    // as changed.
    return !shown.isValid() || shown.toString() != field.text();
}

void ShowMemoText(QPlainTextEdit& memo, const QString& text)
{
    // Set only when it differs, so the cursor stays where it was.
    if (memo.toPlainText() != text)
        memo.setPlainText(text);
    memo.setProperty(ShownTextProperty, memo.toPlainText());
}

bool Edited(const QPlainTextEdit& memo)
{
    const QVariant shown = memo.property(ShownTextProperty);
    return !shown.isValid() || shown.toString() != memo.toPlainText();
}
