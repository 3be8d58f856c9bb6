/*
 * Builds a small fixed-size window with a label over a progress bar, plus three updates: set the
 * bar to a fraction, advance it by a product of two fractions, or change the text. The title is
 * taken from the interface texts each time the window is shown. Each update calls repaint, which
 * paints at once, so the window keeps up while the caller works without going back to the event
 * loop.
 */
#include "databases/windows/progress_bar_form.h"

#include "engine/interface_texts.h"
#include "widgets/named_widget.h"

#include <QCoreApplication>
#include <QShowEvent>
#include <QVBoxLayout>
#include <cmath>

TProgressBarForm::TProgressBarForm(const TInterfaceTexts& texts, QWidget* parent)
    : QWidget(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      texts_(texts)
{
    setObjectName("ProgressBarForm");
    LBProgressingText = NewNamed<QLabel>("LBProgressingText", this);
    ProgressBar1 = NewNamed<QProgressBar>("ProgressBar1", this);
    ProgressBar1->setFixedHeight(25);
    ProgressBar1->setMinimumWidth(265);
    // The range 0..10000 gives steps of 1/10000; both update methods scale by maximum minus
    // minimum, so they stay correct if the range is changed.
    ProgressBar1->setRange(0, 10000);
    ProgressBar1->setTextVisible(false);
    // The window keeps its small size and widens only for a text longer than the bar, so
    // that a count at the end of a long text in any language stays in sight.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 4, 3, 3);
    layout->setSpacing(2);
    layout->addWidget(LBProgressingText);
    layout->addWidget(ProgressBar1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TProgressBarForm::~TProgressBarForm() = default;

void TProgressBarForm::showEvent(QShowEvent* event)
{
    // The title is read when the window is shown, so texts changed before showing are used.
    setWindowTitle(QString::fromStdString(texts_.txtProgressing));
    QWidget::showEvent(event);
}

void TProgressBarForm::UpdateProgress(double Tracker)
{
    repaint();
    const double span = ProgressBar1->maximum() - ProgressBar1->minimum();
    // The fraction is rounded to the nearest step; for example, 0.45 gives 4500 of 10000.
    ProgressBar1->setValue(static_cast<int>(std::nearbyint(span * Tracker)));
    repaint();
}

void TProgressBarForm::UpdateProgressIncrement(double MajorIncrement, double MinorIncrement)
{
    repaint();
    const double span = ProgressBar1->maximum() - ProgressBar1->minimum();
    // Each increment is rounded on its own before it is added, so rounding differences from many
    // small steps add up; for example, 0.5 × 0.01 adds 50.
    ProgressBar1->setValue(ProgressBar1->value() +
                           static_cast<int>(std::nearbyint(span * MinorIncrement * MajorIncrement)));
}

void TProgressBarForm::UpdateProgressText(const QString& NewComment)
{
    repaint();
    LBProgressingText->setText(NewComment);
}
