#include "databases/windows/progress_bar_form.h"

#include "engine/interface_texts.h"

#include <QCoreApplication>
#include <QShowEvent>
#include <cmath>

TProgressBarForm* ProgressBarForm = nullptr;

TProgressBarForm::TProgressBarForm(QWidget* parent)
    : QWidget(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("ProgressBarForm");
    setFixedSize(271, 52);
    LBProgressingText = new QLabel(this);
    LBProgressingText->setObjectName("LBProgressingText");
    LBProgressingText->setGeometry(7, 4, 257, 18);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setGeometry(3, 24, 265, 25);
    ProgressBar1->setRange(0, 10000);
    ProgressBar1->setTextVisible(false);
    if (!ProgressBarForm)
        ProgressBarForm = this;
}

TProgressBarForm::~TProgressBarForm()
{
    if (ProgressBarForm == this)
        ProgressBarForm = nullptr;
}

void TProgressBarForm::showEvent(QShowEvent* event)
{
    setWindowTitle(QString::fromStdString(InterfaceTexts.txtProgressing));
    QWidget::showEvent(event);
}

void TProgressBarForm::UpdateProgress(double Tracker)
{
    repaint();
    const double span = ProgressBar1->maximum() - ProgressBar1->minimum();
    ProgressBar1->setValue(static_cast<int>(std::nearbyint(span * Tracker)));
    repaint();
}

void TProgressBarForm::UpdateProgressIncrement(double MajorIncrement, double MinorIncrement)
{
    repaint();
    const double span = ProgressBar1->maximum() - ProgressBar1->minimum();
    ProgressBar1->setValue(ProgressBar1->value() +
                           static_cast<int>(std::nearbyint(span * MinorIncrement * MajorIncrement)));
}

void TProgressBarForm::UpdateProgressText(const QString& NewComment)
{
    repaint();
    LBProgressingText->setText(NewComment);
}
