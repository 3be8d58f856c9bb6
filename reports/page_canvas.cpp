#include "reports/page_canvas.h"

#include <QFontMetricsF>

#include <cmath>

namespace {

// A device of 254 dots an inch: one dot is a tenth of a millimetre, so its font
// metrics are page lengths.
const QImage& MeasuringDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(10000);
        image.setDotsPerMeterY(10000);
        return image;
    }();
    return device;
}

} // namespace

QFont PageQFont(const TPageFont& font)
{
    // Where the named face is not installed, a face of the same widths stands in, so that
    // the lines laid out for it keep their room.
    QStringList families{font.Name};
    if (font.Name == QLatin1String("Arial Narrow"))
        families << QStringLiteral("Liberation Sans Narrow");
    families << QStringLiteral("Liberation Sans") << QStringLiteral("Arial");
    QFont q;
    q.setFamilies(families);
    q.setPointSizeF(font.Size > 0 ? font.Size : 1);
    q.setBold(font.Bold);
    q.setUnderline(font.Underline);
    // Hinting would fit the letters to a screen's pixels; the page has none.
    q.setHintingPreference(QFont::PreferNoHinting);
    return q;
}

int TPageCanvas::TextWidth(const QString& text) const
{
    const QFontMetricsF metrics(PageQFont(Font), &MeasuringDevice());
    return static_cast<int>(std::ceil(metrics.horizontalAdvance(text)));
}

int TPageCanvas::TextHeight(const QString&) const
{
    const QFontMetricsF metrics(PageQFont(Font), &MeasuringDevice());
    return static_cast<int>(std::ceil(metrics.height()));
}
