/*
 * Finds controls by object name and presses or clicks them as a user would. A lookup or press that
 * fails goes through Problem, which prints a line and sets the flag HadProblems returns, so the
 * run goes on past a missing control.
 */
#include "named_controls.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QMenu>
#include <QWidget>

#include <cstdio>

namespace {

bool problems = false;

// Searches one level at a time, so a name nearer the root wins; other windows below the root are
// not entered, except menus, which are windows yet belong to their owner.
QObject* Find(QObject* object, const QString& name)
{
    for (QObject* child : object->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && widget->isWindow() && !qobject_cast<QMenu*>(widget))
            continue;
        if (child->objectName() == name)
            return child;
    }
    for (QObject* child : object->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && widget->isWindow() && !qobject_cast<QMenu*>(widget))
            continue;
        if (QObject* found = Find(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

void Problem(const QString& text)
{
    std::fprintf(stderr, "state dump: %s\n", qPrintable(text));
    problems = true;
}

bool HadProblems()
{
    return problems;
}

QObject* Named(QWidget* root, const QString& name)
{
    // The root itself matches before its children are searched.
    if (root->objectName() == name)
        return root;
    QObject* found = Find(root, name);
    if (!found)
        Problem(QStringLiteral("%1 has no control %2").arg(root->objectName(), name));
    return found;
}

void Press(QWidget* root, const QString& name)
{
    QObject* control = Named(root, name);
    if (auto* action = qobject_cast<QAction*>(control))
        action->trigger();
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->click();
    else if (control)
        Problem(QStringLiteral("%1 is neither a button nor an action").arg(name));
}

void ClickItem(QWidget* root, const QString& group, int index)
{
    QObject* control = Named(root, group);
    // The first button group under the control; index is a button id in that group.
    auto* buttons = control ? control->findChild<QButtonGroup*>() : nullptr;
    if (!buttons || !buttons->button(index)) {
        Problem(QStringLiteral("%1 has no item %2").arg(group).arg(index));
        return;
    }
    buttons->button(index)->click();
}

QWidget* Window(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name)
            return window;
    Problem(QStringLiteral("no window %1").arg(name));
    return nullptr;
}
