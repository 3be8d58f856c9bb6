#pragma once

// Numbers in the calculator's grids and fields: the user's decimal separator, at most
// four significant digits in the grids. A value the window shows is held beside its
// text, and reading the cell or field gives that value back until the user changes the
// text: looking at a value never rounds it to what is shown.

#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QTableWidget;

// `value` with `decimals` decimals and at most four significant digits ("-0" shows as "0").
QString CellNumber(double value, int decimals, char decimalSeparator);
// The number a cell holds; raises EngineError "'<text>' is not a valid floating point value".
double CellValue(const QString& text, char decimalSeparator);
// A quantity in a field: one decimal, or up to five significant digits where one decimal
// would hide it ("0.05", "12.346").
QString FieldNumber(double value, char decimalSeparator);

// The text of a cell ("" when it has none), and a cell's text set (made when missing) as
// if typed: the cell holds no value beside it.
QString CellText(const QTableWidget& grid, int column, int row);
void SetCellText(QTableWidget& grid, int column, int row, const QString& text);

// Shows `value` in a cell as CellNumber does and holds it beside the text.
void ShowCellNumber(QTableWidget& grid, int column, int row, double value, int decimals, char decimalSeparator);
// The value a cell holds: the one shown while its text is unchanged, else the number typed
// (raising EngineError as CellValue does).
double CellInput(const QTableWidget& grid, int column, int row, char decimalSeparator);

// Shows a text in a field or the memo and notes it; Edited tells whether the user has
// changed it since.
void ShowFieldText(QLineEdit& field, const QString& text);
bool Edited(const QLineEdit& field);
void ShowMemoText(QPlainTextEdit& memo, const QString& text);
bool Edited(const QPlainTextEdit& memo);
