#pragma once

// A listen button: a tool button that reports releases of the left and the right mouse
// button, and shows one of the listening pictures by its index:
// 0 source idle, 1 source playing, 2 receiving idle, 3 receiving playing,
// 4 impact source idle, 5 impact source playing.

#include <QToolButton>

namespace ListenImage {
constexpr int SourceIdle = 0;
constexpr int SourcePlaying = 1;
constexpr int ReceivingIdle = 2;
constexpr int ReceivingPlaying = 3;
constexpr int ImpactIdle = 4;
constexpr int ImpactPlaying = 5;
} // namespace ListenImage

class TListenButton : public QToolButton {
    Q_OBJECT
  public:
    TListenButton(const QString& name, QWidget* parent = nullptr);
    void SetImageIndex(int index);
    int ImageIndex() const { return image_; }

  signals:
    void Released(Qt::MouseButton button);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    int image_ = -1;
};
