#pragma once

// The interface text table as it stands: every entry in its order, then the panel names,
// the accuracy hints and the report labels.

#include "dump_text.h"

DumpLines TextTableLines();
