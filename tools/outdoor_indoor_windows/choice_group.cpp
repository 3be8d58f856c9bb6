#include "tools/outdoor_indoor_windows/choice_group.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

TChoiceGroup::TChoiceGroup(const QString& name, const QStringList& items, QWidget* parent)
    : QGroupBox(parent), buttons_(new QButtonGroup(this)), layout_(new QVBoxLayout(this))
{
    setObjectName(name);
    buttons_->setExclusive(true);
    for (const QString& item : items)
        Append(item);
    connect(buttons_, &QButtonGroup::idClicked, this, &TChoiceGroup::ItemClicked);
}

void TChoiceGroup::Append(const QString& text)
{
    auto* button = new QRadioButton(text, this);
    buttons_->addButton(button, Count());
    layout_->addWidget(button);
}

void TChoiceGroup::SetItemText(int index, const QString& text)
{
    if (QAbstractButton* button = buttons_->button(index))
        button->setText(text);
    else if (index == Count())
        Append(text);
}

QString TChoiceGroup::ItemText(int index) const
{
    const QAbstractButton* button = buttons_->button(index);
    return button ? button->text() : QString();
}

int TChoiceGroup::Count() const
{
    return static_cast<int>(buttons_->buttons().size());
}

int TChoiceGroup::ItemIndex() const
{
    return buttons_->checkedId();
}

void TChoiceGroup::SetItemIndex(int index)
{
    QAbstractButton* button = buttons_->button(index);
    if (button) {
        button->setChecked(true);
        return;
    }
    // Exclusive groups keep one button checked; lift the rule to clear them.
    buttons_->setExclusive(false);
    for (QAbstractButton* b : buttons_->buttons())
        b->setChecked(false);
    buttons_->setExclusive(true);
}
