#pragma once

// The paint box of the cross-section: it shows the last drawing, rendered at its own
// size on the picture's background colour and rendered again when its size changes.
// A click on the panel around it asks for a new drawing; a right click, a double click
// and the pointer's moves over the picture are reported with their positions.

#include "app/cross_section_canvas.h"

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <vector>

class TPictureWindow : public QWidget {
    Q_OBJECT
  public:
    // Fills `panel`, leaving a strip of the panel above it.
    explicit TPictureWindow(QWidget* panel);

    // Shows a new drawing.
    void SetPicture(std::vector<DrawShape> shapes, std::uint32_t background);
    // The picture as shown.
    const QImage& Image() const { return image_; }
    // How many drawings it has been given.
    int PictureCount() const { return pictures_; }

  signals:
    void PanelClicked();
    void RightPressed(QPoint position);
    void DoubleClicked();
    void PointerMoved(QPoint position);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void Render();

    std::vector<DrawShape> shapes_;
    std::uint32_t background_ = DrawColour::White;
    QImage image_;
    int pictures_ = 0;
};
