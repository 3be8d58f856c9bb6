#pragma once

// The cavities of a new construction: every cavity with its defaults, the wall
// and floor cavities holding the first absorber of the list, the glazing gaps
// empty.
void SetDefaultCavities();
