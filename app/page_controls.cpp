/*
 * Makes named page controls: lists sized for 28 characters plus an icon that open to twenty
 * entries, and tool buttons that show text.
 */
#include "app/page_controls.h"

#include <QComboBox>
#include <QToolButton>

QComboBox* MakeList(const QString& name, QWidget* parent)
{
    auto* list = NewNamed<QComboBox>(name, parent);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(28);
    list->setMaxVisibleItems(20);
    return list;
}

QToolButton* MakeToolButton(const QString& name, const QString& text, QWidget* parent)
{
    auto* button = NewNamed<QToolButton>(name, parent);
    button->setText(text);
    return button;
}
