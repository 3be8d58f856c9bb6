#pragma once

// Numbers in the calculator's grids and fields: the user's decimal separator, at most
// four significant digits.

#include <QString>

class QTableWidget;

// `value` with `decimals` decimals and at most four significant digits ("-0" shows as "0").
QString CellNumber(double value, int decimals, char decimalSeparator);
// The number a cell holds; raises EngineError "'<text>' is not a valid floating point value".
double CellValue(const QString& text, char decimalSeparator);

// The text of a cell ("" when it has none), and a cell's text set (made when missing).
QString CellText(const QTableWidget& grid, int column, int row);
void SetCellText(QTableWidget& grid, int column, int row, const QString& text);
