/*
 * Draws a report page's header: a title line with version and release, a rule beneath it and a
 * logo at the right. The title's room ends where ReportLogoRect puts the logo's left edge, so
 * PrintPageHeader and DrawReportLogo must be given the same x and logo. ReportLogo picks the
 * built-in logo, painted by BuiltInLogo, or reads a chosen image file.
 */
#include "reports/report_furniture.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int TitleTop = 100;
constexpr double TitleSize = 14;        // points
constexpr double SmallestTitleSize = 8; // the page's small print: a wider logo may cover the rest
constexpr int TitleGap = 20;            // between the title and the logo
constexpr int RuleY = 170;
constexpr int RuleLength = 810;
constexpr int LogoRight = 1800;
constexpr double PixelsPerTenth = 1.2; // 12 pixels a millimetre

int Round(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

void PrintPageHeader(TPageCanvas& canvas, int x, const std::string& title, const std::string& version,
                     int release, const QImage& logo)
{
    canvas.Brush.Clear = true;
    canvas.Font.Size = TitleSize;
    // With title "Wall", version "2.1" and release 3 the line reads "Wall (v2.1.3)".
    const QString line =
        QString::fromStdString(title + " (v" + version + "." + std::to_string(release) + ")");
    const int room = ReportLogoRect(x, logo).Left - TitleGap - x;
    const int width = canvas.TextWidth(line);
    int top = TitleTop;
    if (width > room) {
        // Smaller in proportion, standing on the line the full-size title would.
        const int height = canvas.TextHeight(line);
        // Shrinks in proportion first, then in tenths of a point until it fits or reaches 8: room
        // 600 and width 800 give 10.5 points.
        canvas.Font.Size = std::max(SmallestTitleSize, TitleSize * room / width);
        while (canvas.Font.Size > SmallestTitleSize && canvas.TextWidth(line) > room)
            canvas.Font.Size -= 0.1;
        top += height - canvas.TextHeight(line);
    }
    canvas.TextOut(x, top, line);
    // The size is put back for the caller; the pen width of 3 is left set.
    canvas.Font.Size = TitleSize;
    canvas.Pen.Width = 3;
    canvas.Line({x, RuleY}, {x + RuleLength, RuleY});
}

QImage BuiltInLogo()
{
    QImage logo(500, 202, QImage::Format_RGB32);
    logo.fill(Qt::white);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // A band of sound passing a wall: three arcs before a bar, one weaker arc after it.
    const QColor blue(0, 90, 138);
    painter.setPen(QPen(blue, 9, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 3; ++k) {
        const int r = 26 + 22 * k;
        // Arc angles are in sixteenths of a degree: each arc spans 100 degrees centred on the
        // rightward axis, with radii 26, 48 and 70.
        painter.drawArc(QRectF(40 - r, 101 - r, 2 * r, 2 * r), -50 * 16, 100 * 16);
    }
    painter.fillRect(QRectF(118, 30, 16, 142), blue);
    painter.setPen(QPen(QColor(120, 170, 200), 7, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(104, 75, 52, 52), -50 * 16, 100 * 16);

    QFont name(QStringLiteral("Liberation Sans"));
    name.setPixelSize(92);
    name.setBold(true);
    name.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    painter.setFont(name);
    painter.setPen(blue);
    painter.drawText(QRectF(175, 20, 320, 110), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ORVEL"));
    QFont line(QStringLiteral("Liberation Sans"));
    line.setPixelSize(27);
    painter.setFont(line);
    painter.setPen(QColor(70, 70, 70));
    painter.drawText(QRectF(178, 128, 320, 40), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("sound insulation"));
    return logo;
}

QImage ReportLogo(bool useCustomLogo, const std::string& customLogoFile)
{
    if (!useCustomLogo)
        return BuiltInLogo();
    // A missing or unreadable file leaves the page without a logo; the report goes on.
    QImageReader reader(QString::fromStdString(customLogoFile));
    // QImageReader returns a null image when the file cannot be read, which DrawReportLogo then
    // skips.
    QImage logo = reader.read();
    return logo;
}

TPageRect ReportLogoRect(int x, const QImage& logo)
{
    // Without a logo the rectangle has no width and sits at LogoRight, so the title may run up to
    // it less the gap.
    if (logo.isNull())
        return {x + LogoRight, TitleTop, x + LogoRight, TitleTop};
    // Pixels become page units at 1.2 to a unit: the built-in 500 by 202 logo gives 417 by 168.
    const int w = Round(logo.width() / PixelsPerTenth);
    const int h = Round(logo.height() / PixelsPerTenth);
    const int left = x + LogoRight - w;
    return {left, TitleTop, left + w, TitleTop + h};
}

void DrawReportLogo(TPageCanvas& canvas, int x, const QImage& logo)
{
    if (!logo.isNull())
        canvas.StretchDraw(ReportLogoRect(x, logo), logo);
}
