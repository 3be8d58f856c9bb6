#include "databases/windows/fitted_texts.h"

#include <QAbstractButton>
#include <QLabel>
#include <QVariant>

#include <algorithm>

namespace {

// Below this size a text is no longer read comfortably.
constexpr double SmallestPointSize = 7.0;
constexpr double FontStep = 0.5;
// Where a label stood before it was given two lines.
const char* const HomeGeometry = "fittedHomeGeometry";

bool FitsOneLine(const QFont& font, const QString& text, int room)
{
    const QFontMetrics metrics(font);
    return std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).width()) <= room;
}

// The largest font, from the window's own down to the smallest, that fits `room`; nothing
// when even the smallest is too wide.
bool ShrinkToFit(QWidget* control, const QString& text, int room)
{
    QFont font = control->font();
    for (double size = font.pointSizeF() - FontStep; size >= SmallestPointSize; size -= FontStep) {
        font.setPointSizeF(size);
        if (FitsOneLine(font, text, room)) {
            control->setFont(font);
            return true;
        }
    }
    return false;
}

void FitLabel(QLabel* label)
{
    const QVariant home = label->property(HomeGeometry);
    if (home.isValid()) {
        label->setGeometry(home.toRect());
        label->setWordWrap(false);
    }
    label->setFont(QFont());
    const QString text = label->text();
    if (label->wordWrap() || text.isEmpty() || text.contains('\n') || label->font().pointSizeF() <= 0 ||
        FitsOneLine(label->font(), text, label->width()) || ShrinkToFit(label, text, label->width()))
        return;
    // Two lines of the smallest font, centred on the row the label stood on.
    QFont font = label->font();
    font.setPointSizeF(SmallestPointSize);
    label->setFont(font);
    label->setWordWrap(true);
    const QRect row = label->geometry();
    label->setProperty(HomeGeometry, row);
    const int height = std::max(row.height(), 2 * QFontMetrics(font).height());
    label->setGeometry(row.x(), row.y() - (height - row.height()) / 2, row.width(), height);
}

void FitButton(QAbstractButton* button)
{
    button->setFont(QFont());
    const QString text = button->text();
    // Short marks ("...", "<<") are drawn in buttons sized for them.
    if (text.trimmed().size() <= 3 || button->font().pointSizeF() <= 0)
        return;
    const int frame = button->sizeHint().width() - button->fontMetrics().horizontalAdvance(text);
    const int room = button->width() - std::max(frame, 0);
    if (!FitsOneLine(button->font(), text, room))
        ShrinkToFit(button, text, room);
}

} // namespace

void FitTextsToControls(QWidget* window)
{
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->window() == window && !label->parentWidget()->layout())
            FitLabel(label);
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->window() == window && !button->parentWidget()->layout())
            FitButton(button);
}
