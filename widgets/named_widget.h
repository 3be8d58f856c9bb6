#pragma once

// Widgets created with their object name: the name by which the language routines, the
// layout checks and the tests find a control.

#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QRect>
#include <QString>

#include <utility>

template <class Widget, class... Args> Widget* NewNamed(const QString& name, Args&&... args)
{
    auto* widget = new Widget(std::forward<Args>(args)...);
    widget->setObjectName(name);
    return widget;
}

// A control of a window laid out by hand: it stands at `place` in its parent.
template <class Widget, class... Args>
Widget* NewPlaced(const QString& name, const QRect& place, Args&&... args)
{
    auto* widget = NewNamed<Widget>(name, std::forward<Args>(args)...);
    widget->setGeometry(place);
    return widget;
}

// A menu, or a menu of a menu bar, made with its object name.
template <class MenuOwner> QMenu* AddNamedMenu(MenuOwner* owner, const QString& name, const QString& title)
{
    QMenu* menu = owner->addMenu(title);
    menu->setObjectName(name);
    return menu;
}

// An entry of a menu, or of a menu bar, made with its object name.
template <class MenuOwner>
QAction* AddNamedAction(MenuOwner* owner, const QString& name, const QString& text,
                        const QKeySequence& shortcut = {})
{
    QAction* action = owner->addAction(text);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

// A field for a number: right-aligned, at most `maximumWidth` pixels wide.
inline QLineEdit* NumberField(const QString& name, QWidget* parent, int maximumWidth)
{
    auto* field = NewNamed<QLineEdit>(name, parent);
    field->setMaximumWidth(maximumWidth);
    field->setAlignment(Qt::AlignRight);
    return field;
}
