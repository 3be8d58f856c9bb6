#pragma once

// What one control shows, as "key value" pieces in a fixed order: its caption, hint,
// items, tabs, cells, chart titles and series, an explicitly set font, and whether it
// is shown and enabled.

#include <QStringList>

class QObject;

enum class DumpScope {
    Everything, // every control, shown or not, a list with all its items
    Shown,      // the controls on the screen now and the menus, a closed list as it shows
};

// The texts of `object`; empty when it shows none.
QStringList ObjectTexts(QObject* object, DumpScope scope);

// "shown" or "hidden", then "disabled" when it is; for a widget as the screen has it (the
// window being shown), for an action as its own flags say.
QString ObjectState(QObject* object);

// Whether the walk over a window looks at the children of `object`: not inside the
// parts Qt builds for its own composite controls (a header view repeats the table's
// model, a list's popup, a spin box's editor).
bool WalkInto(QObject* object);
