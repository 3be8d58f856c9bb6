#include "tools/outdoor_indoor_windows/grid_numbers.h"

#include "engine/engine_error.h"
#include "engine/number_format.h"
#include "engine/number_text.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace {

// Beside a shown value: the value and the text it was shown as.
constexpr int HeldValueRole = Qt::UserRole + 1;
constexpr int ShownTextRole = Qt::UserRole + 2;
constexpr const char* ShownTextProperty = "shownText";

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
    QString text = QString::fromStdString(FormatFixed(value + 0.0, 4, decimals, decimalSeparator));
    // A value that rounds to zero reads as zero, whatever its sign.
    bool zero = true;
    for (QChar c : text)
        if (c.isDigit() && c != QLatin1Char('0'))
            zero = false;
    if (zero && text.startsWith(QLatin1Char('-')))
        text.remove(0, 1);
    return text;
}

double CellValue(const QString& text, char decimalSeparator)
{
    return TypedReal(text.toStdString(), decimalSeparator);
}

QString FieldNumber(double value, char decimalSeparator)
{
    const std::string general = FormatGeneral(value + 0.0, 5, decimalSeparator);
    const auto separator = general.find(decimalSeparator);
    const bool oneDecimalShowsIt = general.find('E') == std::string::npos &&
                                   (separator == std::string::npos || general.size() - separator <= 2);
    return QString::fromStdString(oneDecimalShowsIt ? FormatFixed(value + 0.0, 5, 1, decimalSeparator) : general);
}

QString CellText(const QTableWidget& grid, int column, int row)
{
    const QTableWidgetItem* item = grid.item(row, column);
    return item ? item->text() : QString();
}

void SetCellText(QTableWidget& grid, int column, int row, const QString& text)
{
    QTableWidgetItem& item = ItemOf(grid, column, row);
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
    item.setData(ShownTextRole, text);
}

double CellInput(const QTableWidget& grid, int column, int row, char decimalSeparator)
{
    if (const QTableWidgetItem* item = grid.item(row, column)) {
        const QVariant held = item->data(HeldValueRole);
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
