#include "app/language_type_fits.h"

#include "app/language_switch.h"

#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QWidget>

namespace {

void SetPointSize(const ControlTexts& c, const char* name, int size)
{
    if (auto* widget = qobject_cast<QWidget*>(c.Find(name))) {
        QFont font = widget->font();
        font.setPointSize(size);
        widget->setFont(font);
    }
}

// The longer Polish words need smaller type or a second line in a few places.
void FitPolishWords(QWidget* window)
{
    const QString name = window->objectName();
    const ControlTexts c(window);
    if (name == QLatin1String("Form1")) {
        // The mass-air-mass labels in a 9-point font.
        for (const char* label : {"Lbfo", "LbfoA", "LbfoB", "LbfoGA", "LbfoGB"})
            SetPointSize(c, label, 9);
    } else if (name == QLatin1String("CompositeTLForm")) {
        // The level title is long: a smaller font keeps it whole beside the plot.
        if (auto* view = window->findChild<QChartView*>("CompositeChart"))
            for (QAbstractAxis* axis : view->chart()->axes(Qt::Vertical)) {
                QFont font = axis->titleFont();
                font.setPointSizeF(axis->labelsFont().pointSizeF() * 0.75);
                axis->setTitleFont(font);
            }
    } else if (name == QLatin1String("AboutBox")) {
        // The Polish title of the program is longer than the box is wide.
        if (auto* title = qobject_cast<QLabel*>(c.Find("LbTitle")))
            title->setWordWrap(true);
    }
}

// Four of the main window's fonts grow so the Chinese characters stay legible.
void FitChineseCharacters(QWidget* window)
{
    if (window->objectName() != QLatin1String("Form1"))
        return;
    const ControlTexts c(window);
    for (const char* name : {"Lbfo", "RgFrameType1", "RgFrameType2", "RgCeilingFrame1"})
        SetPointSize(c, name, 9);
}

// The Spanish result of the facade shape dialog is long: a smaller type keeps it on its panel.
void FitSpanishWords(QWidget* window)
{
    if (window->objectName() == QLatin1String("FmFacadeFactors"))
        SetPointSize(ControlTexts(window), "LbFacadeShapeLevelDiff", 10);
}

} // namespace

void FitLanguageType(QWidget* window, std::uint8_t language)
{
    if (language == 3)
        FitSpanishWords(window);
    else if (language == 5)
        FitPolishWords(window);
    else if (language == 6)
        FitChineseCharacters(window);
}
