#pragma once

// What every report page carries: the title line with the program's version and the
// rule beneath it, and the logo at the top right.

#include "reports/page_canvas.h"

#include <string>

// "<title> (v8.0.12)" at (x, 100) in 14 point, and a rule from (x, 170) to (x + 810, 170).
// A title that would run under `logo` (as DrawReportLogo places it) is printed smaller, on
// the same line, so that it ends before the logo.
void PrintPageHeader(TPageCanvas& canvas, int x, const std::string& title, const std::string& version,
                     int release, const QImage& logo);

// The custom logo file when asked for and readable, else the program's own logo; a custom
// logo that cannot be read gives no logo (a null picture).
QImage ReportLogo(bool useCustomLogo, const std::string& customLogoFile);
// The program's own logo, 500 by 202 pixels.
QImage BuiltInLogo();
// Where DrawReportLogo puts `logo`: at 12 pixels a millimetre, its top at 100 and its
// right edge at x + 1800 (a null picture takes no room: left and right at x + 1800).
TPageRect ReportLogoRect(int x, const QImage& logo);
// The logo in its ReportLogoRect; a null picture draws nothing.
void DrawReportLogo(TPageCanvas& canvas, int x, const QImage& logo);
