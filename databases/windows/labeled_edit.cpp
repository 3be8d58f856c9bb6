#include "databases/windows/labeled_edit.h"

#include <QEvent>
#include <algorithm>

TLabeledEdit::TLabeledEdit(QWidget* parent, const char* name, int x, int y, int labelWidth, int editWidth,
                           bool withUnit)
    : QLineEdit(parent)
{
    setObjectName(name);
    EditLabel = new QLabel(parent);
    EditLabel->setObjectName(QString(name) + "Label");
    EditLabel->setGeometry(x, y, std::max(labelWidth - 4, 0), 22);
    EditLabel->setBuddy(this);
    setGeometry(x + labelWidth, y, editWidth, 22);
    if (withUnit) {
        UnitLabel = new QLabel(parent);
        UnitLabel->setObjectName(QString(name) + "Unit");
        UnitLabel->setGeometry(x + labelWidth + editWidth + 5, y, 90, 22);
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
    EditLabel->setVisible(visible && EditLabel->width() > 0);
    if (UnitLabel)
        UnitLabel->setVisible(visible);
}
