// Chinese characters, traditional and simplified, find a glyph in the fonts the windows and
// the reports draw with; a missing font would show boxes.

#include "reports/page_canvas.h"

#include <QApplication>
#include <QGlyphRun>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

// The glyphs the font (with its fallbacks) gives `text`; index 0 is the missing-glyph box.
std::vector<quint32> Glyphs(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    std::vector<quint32> glyphs;
    for (const QGlyphRun& run : layout.glyphRuns())
        for (quint32 glyph : run.glyphIndexes())
            glyphs.push_back(glyph);
    return glyphs;
}

} // namespace

TEST(ChineseGlyphs, WindowAndReportFontsDrawEveryCharacter)
{
    const QString texts[] = {QString::fromUtf8("隔聲性能估算"), QString::fromUtf8("撞击声改善量"),
                             QString::fromUtf8("繁體中文 (分貝)")};
    TPageFont report;
    report.Name = QStringLiteral("Arial Narrow");
    const QFont fonts[] = {QApplication::font(), PageQFont(TPageFont{}), PageQFont(report)};
    for (const QFont& font : fonts) {
        for (const QString& text : texts) {
            const std::vector<quint32> glyphs = Glyphs(text, font);
            EXPECT_EQ(glyphs.size(), static_cast<std::size_t>(text.size())) << text.toStdString();
            for (quint32 glyph : glyphs)
                EXPECT_NE(glyph, 0u) << text.toStdString() << " in " << font.family().toStdString();
        }
    }
}
