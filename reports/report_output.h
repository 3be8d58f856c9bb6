#pragma once

// The steps the print and preview commands of every report share: the printer kept by a
// window, the print options asked before printing, and the preview from which the user
// may ask to print.

#include "reports/print_report.h"

#include "engine/country_setting.h"
#include "engine/interface_texts.h"

#include <functional>
#include <memory>

class QPrinter;
class QWidget;
class TForm4;

using AskPrintOptionsFunction = std::function<bool(QWidget* parent, QPrinter& printer)>;
using RunPreviewFunction = std::function<int(TForm4& preview)>;

// The printer of a window's print commands, made on first use with the paper the default
// printer takes (without one, the paper of the program's `region`); a printer set up
// earlier keeps the paper chosen for it.
QPrinter& ReportPrinter(std::shared_ptr<QPrinter>& printer, CountrySetting region);

// Asks the print options for `printer` and prints report `kind` on the paper chosen there.
// False when the options were not confirmed (or cannot be asked).
bool PrintWithOptions(QWidget* parent, QPrinter& printer, const AskPrintOptionsFunction& ask, int kind,
                      const TReportSources& sources);

// Shows report `kind` in the preview window, on the paper of the default printer or of the
// program's `region`; true when the user asked to print from it.
bool PreviewAsksToPrint(QWidget* parent, const RunPreviewFunction& run, int kind, const TReportSources& sources, CountrySetting region);
