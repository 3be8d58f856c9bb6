#pragma once

// Widgets created with their object name: the name by which the language routines, the
// layout checks and the tests find a control.

#include <QLineEdit>
#include <QString>

#include <utility>

template <class Widget, class... Args> Widget* NewNamed(const QString& name, Args&&... args)
{
    auto* widget = new Widget(std::forward<Args>(args)...);
    widget->setObjectName(name);
    return widget;
}

// A field for a number: right-aligned, at most `maximumWidth` pixels wide.
inline QLineEdit* NumberField(const QString& name, QWidget* parent, int maximumWidth)
{
    auto* field = NewNamed<QLineEdit>(name, parent);
    field->setMaximumWidth(maximumWidth);
    field->setAlignment(Qt::AlignRight);
    return field;
}
