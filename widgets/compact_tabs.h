#pragma once

// A page control whose tabs keep their captions closer to their edges than the style's own:
// a row of long captions (German, Polish) fits where the pages below need no more width,
// and every tab stays in sight, with no scroll buttons.

class QTabWidget;

void UseCompactTabs(QTabWidget* pages);
