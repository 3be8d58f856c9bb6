/*
 * A line edit that creates and places its own caption label to its left and an optional unit label
 * to its right. Both labels are siblings under the same parent, so hiding or disabling the edit
 * does not reach them by itself. changeEvent and setVisible therefore forward the enabled and
 * visible state to them.
 */
#include "databases/windows/labeled_edit.h"

#include "widgets/named_widget.h"

#include <QEvent>
#include <algorithm>

TLabeledEdit::TLabeledEdit(QWidget* parent, const QString& name, int x, int y, int labelWidth, int editWidth,
                           bool withUnit)
    : QLineEdit(parent)
{
    setObjectName(name);
    EditLabel = NewNamed<QLabel>(name + "Label", parent);
    // The caption is 4 pixels narrower than its column, which leaves a gap before the field; a
    // labelWidth of 4 or less gives width 0. setBuddy sends the caption's shortcut to this field.
    EditLabel->setGeometry(x, y, std::max(labelWidth - 4, 0), 22);
    EditLabel->setBuddy(this);
    setGeometry(x + labelWidth, y, editWidth, 22);
    if (withUnit) {
        // The unit starts 5 pixels to the right of the edit's right edge.
        UnitLabel = NewPlaced<QLabel>(name + "Unit", {x + labelWidth + editWidth + 5, y, 90, 22}, parent);
    }
}

void TLabeledEdit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        EditLabel->setEnabled(isEnabled());
        if (UnitLabel)
            UnitLabel->setEnabled(isEnabled());
    }
    QLineEdit::changeEvent(event);
}

void TLabeledEdit::setVisible(bool visible)
{
    QLineEdit::setVisible(visible);
    // A zero-width caption stays hidden even when the field is shown.
    EditLabel->setVisible(visible && EditLabel->width() > 0);
    if (UnitLabel)
        UnitLabel->setVisible(visible);
}
