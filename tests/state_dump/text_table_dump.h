#pragma once

// An interface text table as it stands: every entry in its order, then the panel names,
// the accuracy hints and the report labels.

#include "dump_text.h"

#include "engine/interface_texts.h"

DumpLines TextTableLines(const TInterfaceTexts& t);
