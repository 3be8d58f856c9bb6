#pragma once

// A painted picture that chooses something when the user presses the left button on it.

#include <QWidget>

class QMouseEvent;

class TClickablePicture : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
};
