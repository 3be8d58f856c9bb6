#include "tools/outdoor_indoor_windows/grid_numbers.h"

#include "engine/engine_error.h"
#include "engine/number_format.h"
#include "engine/number_text.h"

#include <QTableWidget>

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
    const std::string typed = text.toStdString();
    if (const auto value = ParseRealWithSeparator(typed, decimalSeparator))
        return *value;
    throw EngineError("'" + typed + "' is not a valid floating point value");
}

QString CellText(const QTableWidget& grid, int column, int row)
{
    const QTableWidgetItem* item = grid.item(row, column);
    return item ? item->text() : QString();
}

void SetCellText(QTableWidget& grid, int column, int row, const QString& text)
{
    QTableWidgetItem* item = grid.item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        grid.setItem(row, column, item);
    }
    item->setText(text);
}
