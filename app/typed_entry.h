#pragma once

// A number typed into a numeric field of the main window's pages, read in the user's number
// format as the one reader of the user's numbers reads it: a plain number, or where
// `fraction` also a whole number and a fraction, as lengths in inches are typed ("1 1/2").

#include <optional>

class QLineEdit;
class QWidget;

// The field's number. A text that is no number is refused over `owner` in the reader's words
// (NotANumberMessage: for "1.500" under a decimal comma, why and what to type instead); the
// caller then keeps its value and shows it in the field again.
std::optional<double> ReadTypedEntry(QWidget* owner, const QLineEdit* field, bool fraction, char separator);
