#pragma once

// A calculation's result as dump lines, every number exact.

#include "dump_text.h"

struct TCalculationResult;

DumpLines ResultLines(const TCalculationResult& result);
