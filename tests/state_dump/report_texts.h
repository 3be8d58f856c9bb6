#pragma once

// The texts a report prints, in drawing order, with their page, place and font.

#include "dump_text.h"

struct TReportSources;

DumpLines ReportTextLines(int kind, const TReportSources& sources);
