#pragma once

// What the reports print in the language, standard and units in use: the construction
// report of example projects of each kind, and the composite report of both pages.

#include "dump_text.h"

class TForm1;
class TCompositeTLForm;

// The examples the construction reports are printed for.
extern const char* const ReportedExamples[5];

// The construction report of the window's construction, written as `name`.
void DumpConstructionReport(TForm1& window, const DumpFolder& folder, const QString& name);
void DumpConstructionReports(TForm1& window, const DumpFolder& folder);
void DumpCompositeReports(TCompositeTLForm& calculator, const DumpFolder& folder);
