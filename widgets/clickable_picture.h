#pragma once

// A painted picture that chooses something when the user clicks it with the left button.

#include <QWidget>

class QMouseEvent;

class TClickablePicture : public QWidget {
    Q_OBJECT
  public:
    // Press chooses as the button goes down; Release as it comes up over the picture, as a
    // push button does, so that moving off before letting go chooses nothing.
    enum class ClickOn { Press, Release };

    explicit TClickablePicture(QWidget* parent = nullptr, ClickOn on = ClickOn::Press);

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    ClickOn on_;
};
