#pragma once

// Numbers in the fields of the element dialogs: shown in the user's number format and read
// back with a check when a dialog is accepted, so that a value the models cannot take is
// refused by name before anything is stored.

#include "widgets/shown_numbers.h"

#include <QString>

#include <cstdint>
#include <initializer_list>

class QDialog;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
struct TClosingButtons;

// What a value must be to be stored.
enum class ValueRule {
    Finite,      // any number
    NotNegative, // zero allowed: a loss factor, a ratio, a seal's mass
    Positive,    // thicknesses, densities, moduli, flow resistivities, sizes, volumes, times
};

// Reads the numeric fields of a dialog being accepted. The first field that does not read
// as a number, or reads outside its rule, is kept with its name; the caller then stores
// nothing and shows the refusal.
struct TValueCheck;

class TFieldReader {
  public:
    // Numbers are typed with the decimal separator `separator` of the user's number format.
    explicit TFieldReader(char separator) : separator_(separator) {}

    // The field's value; `fraction` takes a whole number and a fraction ("1 1/2").
    double Number(const QLineEdit* field, const QString& name, ValueRule rule, bool fraction = false);
    // The field's value in SI units (the typed value divided by the check's factor),
    // refused outside the check's range: the range a project file's reader checks, so
    // that what a dialog accepts is saved and opened again.
    double Number(const QLineEdit* field, const QString& name, const TValueCheck& check, bool fraction = false);
    // A whole number (a colour number).
    std::int32_t Integer(const QLineEdit* field, const QString& name);

    bool Refused() const { return !refusal_.isEmpty(); }
    const QString& Refusal() const { return refusal_; }
    const QLineEdit* RefusedField() const { return refusedField_; }

  private:
    void Refuse(const QLineEdit* field, const QString& message);
    char separator_;
    QString refusal_;
    const QLineEdit* refusedField_ = nullptr;
};

// Shows the reader's refusal over `dialog` and puts the focus in the refused field; false
// when nothing was refused.
bool ShowRefusal(QWidget* dialog, const TFieldReader& reader);

// The name of a value in a refusal: the label's text without trailing blanks or colon.
QString FieldName(const QString& label);

// A labelled edit: a label (the edit's buddy) in column `column` of `row` and the edit,
// named `name`, beside it.
QLineEdit* AddLabelledEdit(QGridLayout* grid, int row, int column, const QString& name, const QString& label,
                           QWidget* parent);
// The buddy label of a labelled edit; nullptr when it has none.
QLabel* EditLabel(const QLineEdit* edit);

// Lays `dialog` out as a column: `parts` one under the other and the row of the closing
// buttons below them, at the bottom when `stretch` takes the free height between.
void StackAboveClosingButtons(QDialog* dialog, std::initializer_list<QWidget*> parts,
                              const TClosingButtons& closing, bool stretch = false);
