/*
 * Reads numbers from dialog fields and keeps only the first refusal. Refuse ignores every later
 * one, so a caller reads all fields, then calls ShowRefusal once and stores nothing if it returns
 * true. The checked Number derives a sign rule from the range, reads through the rule-based
 * Number, and adds the range check only when that passed.
 */
#include "app/dialog_fields.h"

#include "app/material_value_checks.h"
#include "app/message_box_notifier.h"
#include "widgets/dialog_buttons.h"
#include "widgets/message_box.h"
#include "widgets/named_widget.h"

#include "engine/engine_error.h"
#include "engine/number_format.h"
#include "engine/text_helpers.h"
#include "engine/user_numbers.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cmath>

QString FieldName(const QString& label)
{
    // " Density: " becomes "Density": every trailing colon is removed, then the blanks it left.
    QString name = label.trimmed();
    while (name.endsWith(':'))
        name.chop(1);
    return name.trimmed();
}

void TFieldReader::Refuse(const QLineEdit* field, const QString& message)
{
    if (Refused())
        return;
    refusal_ = message;
    refusedField_ = field;
}

double TFieldReader::Number(const QLineEdit* field, const QString& name, ValueRule rule, bool fraction)
{
    const QString text = field->text();
    const QString notANumber =
        name + ": " + QString::fromStdString(NotANumberMessage(text.toStdString(), separator_));
    std::optional<double> value;
    // The fraction reader reports bad text by throwing EngineError and the plain reader by
    // returning no value; both cases end as an empty value.
    if (fraction) {
        try {
            value = FractionTextToFloat(text.toStdString(), separator_);
        } catch (const EngineError&) {
            value.reset();
        }
    } else {
        value = ParseRealWithSeparator(text.toStdString(), separator_);
    }
    // An infinite or NaN result is refused as unreadable and yields 0. A value that fails the rule
    // below is still returned, only marked as refused.
    if (!value || !std::isfinite(*value)) {
        Refuse(field, notANumber);
        return 0;
    }
    if (rule == ValueRule::Positive && !(*value > 0))
        Refuse(field, name + " must be greater than zero ('" + text + "').");
    else if (rule == ValueRule::NotNegative && *value < 0)
        Refuse(field, name + " must not be negative ('" + text + "').");
    return *value;
}

double TFieldReader::Number(const QLineEdit* field, const QString& name, const TValueCheck& check, bool fraction)
{
    // Zero and negative values are refused in the words of the rules; the range adds its ends.
    const TInputRange& range = check.Range;
    // A lowest of 0 that is allowed gives NotNegative, and a lowest of 0 that is excluded gives
    // Positive. A nonzero lowest leaves both ends to the range check.
    const ValueRule rule = range.Lowest != 0   ? ValueRule::Finite
                           : range.LowestAllowed ? ValueRule::NotNegative
                                                 : ValueRule::Positive;
    // With a factor of 1000, a typed 12 becomes 0.012.
    const double si = Number(field, name, rule, fraction) / check.Factor;
    // Skipped once anything is refused, since Refuse would keep the earlier message anyway.
    if (!Refused()) {
        const QString refusal = RangeRefusal(si, name, check, separator_);
        if (!refusal.isEmpty())
            Refuse(field, refusal + " ('" + field->text() + "').");
    }
    return si;
}

std::int32_t TFieldReader::Integer(const QLineEdit* field, const QString& name)
{
    const std::optional<std::int32_t> value = ParseInteger(field->text().toStdString());
    if (!value) {
        Refuse(field, name + ": '" + field->text() + "' is not a valid integer value");
        return 0;
    }
    return *value;
}

bool ShowRefusal(QWidget* dialog, const TFieldReader& reader)
{
    if (!reader.Refused())
        return false;
    Messages().Error(dialog, MessageTitle, reader.Refusal());
    // The reader holds a const pointer. The cast lets the field take the focus with its text
    // selected for retyping.
    if (auto* field = const_cast<QLineEdit*>(reader.RefusedField())) {
        field->setFocus();
        field->selectAll();
    }
    return true;
}

QLineEdit* AddLabelledEdit(QGridLayout* grid, int row, int column, const QString& name, const QString& label,
                           QWidget* parent)
{
    auto* edit = NewNamed<QLineEdit>(name, parent);
    auto* caption = new QLabel(label, parent);
    caption->setBuddy(edit);
    grid->addWidget(caption, row, column);
    grid->addWidget(edit, row, column + 1);
    return edit;
}

QLabel* EditLabel(const QLineEdit* edit)
{
    if (edit == nullptr || edit->parentWidget() == nullptr)
        return nullptr;
    // findChildren searches the parent's whole subtree, and the first label whose buddy is the
    // edit wins.
    for (QLabel* label : edit->parentWidget()->findChildren<QLabel*>())
        if (label->buddy() == edit)
            return label;
    return nullptr;
}

void StackAboveClosingButtons(QDialog* dialog, std::initializer_list<QWidget*> parts,
                              const TClosingButtons& closing, bool stretch)
{
    // Constructing the layout with the dialog as its parent installs it as the dialog's layout.
    auto* column = new QVBoxLayout(dialog);
    for (QWidget* part : parts)
        column->addWidget(part);
    if (stretch)
        column->addStretch();
    column->addLayout(closing.Row);
}
