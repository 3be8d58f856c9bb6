/*
 * Builds a tool window that shows text in a read-only, unwrapped plain-text box with a Close
 * button that accepts the dialog. The box's font is fixed-pitch, and its minimum size comes from
 * that font's metrics, so about fifty columns and twenty lines fit.
 */
#include "tools/outdoor_indoor_windows/typical_rt_form.h"

#include "widgets/named_widget.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFmRT::TFmRT(QWidget* parent) : QDialog(parent)
{
    setObjectName("FmRT");
    setWindowFlag(Qt::Tool);
    auto* column = new QVBoxLayout(this);
    MmTypicalRTs = NewNamed<QPlainTextEdit>("MmTypicalRTs", this);
    MmTypicalRTs->setReadOnly(true);
    MmTypicalRTs->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The table's columns are aligned by blanks: a fixed-pitch font keeps them in line.
    QFont font("Courier New");
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(12);
    // Courier New may not be installed. When the matched font is not fixed-pitch, the system's
    // fixed font is used instead, at the same 12-pixel size.
    if (!QFontInfo(font).fixedPitch()) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPixelSize(12);
    }
    MmTypicalRTs->setFont(font);
    const QFontMetrics metrics(font);
    // The width is fifty character advances plus 24 pixels of margin. The height is twenty line
    // spacings plus 16 pixels.
    MmTypicalRTs->setMinimumSize(metrics.horizontalAdvance(QString(50, 'x')) + 24,
                                 metrics.lineSpacing() * 20 + 16);
    column->addWidget(MmTypicalRTs);
    auto* buttons = new QHBoxLayout;
    BbClose = NewNamed<QPushButton>("BbClose", "Close", this);
    buttons->addStretch();
    buttons->addWidget(BbClose);
    column->addLayout(buttons);
    connect(BbClose, &QPushButton::clicked, this, &QDialog::accept);
}
