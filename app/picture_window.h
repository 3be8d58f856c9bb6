#pragma once

// The paint box of the cross-section: it shows the last drawing fitted to its own size
// (shrunk as one piece until the whole drawing fits, never enlarged), on the picture's
// background colour, and fits and renders it again when its size changes. A click on
// the panel around it asks for a new drawing; a right click, a double click and the
// pointer's moves over the picture are reported with their places in the drawing.

#include "app/cross_section_canvas.h"
#include "app/cross_section_fit.h"

#include <QImage>
#include <QMargins>
#include <QWidget>

#include <cstdint>
#include <vector>

class TPictureWindow : public QWidget {
    Q_OBJECT
  public:
    // Fills `panel`, leaving a strip of the panel above it.
    explicit TPictureWindow(QWidget* panel);

    // Shows a new drawing of which `frame` is the picture, leaving `keptClear` free at its
    // sides for the buttons that stand over it.
    void SetPicture(std::vector<DrawShape> shapes, std::uint32_t background, const TPictureFrame& frame = {},
                    QMargins keptClear = {});
    // The picture as shown.
    const QImage& Image() const;
    // Where and how large the drawing is shown.
    const TPictureFit& Fit() const { return fit_; }
    // What the drawing paints, in the picture's pixels.
    QRectF DrawnBounds() const;
    // How many drawings it has been given.
    int PictureCount() const { return pictures_; }

  signals:
    void PanelClicked();
    void RightPressed(QPoint drawingPosition);
    void DoubleClicked();
    void PointerMoved(QPoint drawingPosition);
    // The drawing was fitted anew: a new drawing or a new size.
    void Refitted();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    // Fits the drawing to the widget; the picture itself is painted when it is next needed.
    void Render();

    std::vector<DrawShape> shapes_;
    TPictureFrame frame_;
    std::uint32_t background_ = DrawColour::White;
    QMargins keptClear_;
    TPictureFit fit_;
    // Painted from the drawing on first use after each fit: several drawings between two
    // repaints (a recalculation per keystroke) cost one painting.
    mutable QImage image_;
    mutable bool imageStale_ = true;
    int pictures_ = 0;
};
