#pragma once

// Controls found by object name, and the presses a user makes on them. A control that is
// not there is a problem of the run: it is told on the terminal and fails the run at its
// end, so that a renamed control cannot quietly leave part of the dump empty.

#include <QString>

class QObject;
class QWidget;

// The object of that name below `root` (or `root` itself), not inside another window; a
// problem when there is none.
QObject* Named(QWidget* root, const QString& name);
template <typename T> T* Named(QWidget* root, const QString& name)
{
    return qobject_cast<T*>(Named(root, name));
}

// Clicks the button or triggers the action of that name.
void Press(QWidget* root, const QString& name);

// Clicks item `index` of the radio group of that name.
void ClickItem(QWidget* root, const QString& group, int index);

// The window of that name the application holds.
QWidget* Window(const QString& name);

// Tells a problem of the run; the run then ends with a failure.
void Problem(const QString& text);
// Whether a problem was told.
bool HadProblems();
