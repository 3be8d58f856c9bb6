#pragma once

// The paper a report is laid out on and the page geometry its drawing routines share.

#include "reports/page_canvas.h"

#include "engine/country_setting.h"

#include <QSizeF>

#include <optional>

struct TPaper {
    bool Letter = false; // A4 otherwise
    int Width = 2100;    // tenths of a millimetre
    int Height = 2970;
    QString Name() const { return Letter ? QStringLiteral("Letter") : QStringLiteral("A4"); }
};

TPaper A4Paper();
TPaper LetterPaper();

// The paper used where no printer is installed: Letter in the USA and Canada, A4 elsewhere.
TPaper RegionPaper(CountrySetting region);
// The paper for the shape of a printer's page: a width over height of 0.74 or less is A4,
// anything wider (a landscape page too) Letter; a page without a size is A4.
TPaper PaperForPage(QSizeF page);
// The paper for the default printer's page; without a printer (or with a page without a
// size), the paper of the program's `region`.
TPaper ChoosePaper(std::optional<QSizeF> defaultPrinterPage, CountrySetting region);
// The size of the system's default printer page; none when no printer is installed.
std::optional<QSizeF> DefaultPrinterPageSize();

// The geometry of one report page.
struct TReportPage {
    TPaper Paper;
    int Left = 180;          // the left column: 180 on A4, 240 on Letter
    int BottomOffset = 0;    // what positions near the foot move up by: 0 on A4, 110 on Letter
    int SectionHeight = 300; // height of the cross-section drawing: 300 on A4, 240 on Letter
    // Cross-section coordinates to the page: x·ScaleX + OriginX, y·ScaleY + OriginY.
    double SectionScaleX = 0;
    double SectionOriginX = 0;
    double SectionScaleY = 0;
    double SectionOriginY = 0;
    TPageRect ChartRect;
    // Second, third and fourth columns of the construction report.
    int Column2() const { return Left + 520; }
    int Column3() const { return Left + 1000; }
    int Column4() const { return Left + 1360; }
};

TReportPage MakeReportPage(const TPaper& paper);

// The page frame 5 mm inside the paper's edge, drawn with a pen of 0.3 mm.
void DrawPageFrame(TPageCanvas& canvas);
