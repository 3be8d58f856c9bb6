/*
 * Widget that shows the cross-section drawing and reports mouse input over it. SetPicture stores
 * the shapes, frame, background and kept-clear margins, and Render fits them to the widget's room,
 * marking the cached image stale. Image() repaints that cache only when it is next asked for.
 * Mouse positions are sent out in drawing coordinates through fit_.ToDrawing, and releases on the
 * host panel come in through an event filter.
 */
#include "app/picture_window.h"

#include "app/cross_section_painter.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <utility>

namespace {

// Blank room between the drawing and the picture's edges.
constexpr int PictureMargin = 4;

} // namespace

TPictureWindow::TPictureWindow(QWidget* panel) : QWidget(panel)
{
    setObjectName("PictureWindow");
    setMouseTracking(true);
    // The layout is made on `panel`, so the panel owns it and this widget is resized with the
    // panel.
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 3, 0, 0);
    layout->addWidget(this);
    // The filter lets eventFilter see mouse releases that reach the panel.
    panel->installEventFilter(this);
}

void TPictureWindow::SetPicture(std::vector<DrawShape> shapes, std::uint32_t background,
                                const TPictureFrame& frame, QMargins keptClear)
{
    shapes_ = std::move(shapes);
    frame_ = frame;
    background_ = background;
    keptClear_ = keptClear;
    ++pictures_;
    Render();
    update();
}

QRectF TPictureWindow::DrawnBounds() const
{
    return ::DrawnBounds(shapes_, frame_, fit_);
}

void TPictureWindow::Render()
{
    // The room for the drawing is the widget's rectangle less keptClear_ and 4 px on every side.
    // For example, a 400×300 widget with no kept margins leaves 392×292.
    const QRect room = rect().marginsRemoved(keptClear_ + QMargins(PictureMargin, PictureMargin, PictureMargin,
                                                                   PictureMargin));
    fit_ = FitPicture(shapes_, frame_, room);
    // The image is only marked stale here. Painting is left to Image(), and Refitted tells
    // listeners that fit_ has changed.
    imageStale_ = true;
    emit Refitted();
}

const QImage& TPictureWindow::Image() const
{
    if (imageStale_) {
        // The image is rendered at the widget's full size with the current fit, so it lines up
        // with the drawing offsets in fit_.
        image_ = RenderCrossSection(shapes_, size(), background_, frame_, fit_);
        imageStale_ = false;
    }
    return image_;
}

void TPictureWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, Image());
}

void TPictureWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A new size refits the drawing, which also emits Refitted.
    Render();
}

bool TPictureWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::MouseButtonRelease)
        emit PanelClicked();
    // The event is passed on unchanged, so the panel still handles its own releases.
    return QWidget::eventFilter(watched, event);
}

void TPictureWindow::mousePressEvent(QMouseEvent* event)
{
    // The press position is mapped through the current fit, so receivers get a point in the
    // drawing, not in widget pixels.
    if (event->button() == Qt::RightButton)
        emit RightPressed(fit_.ToDrawing(event->position()));
    QWidget::mousePressEvent(event);
}

void TPictureWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit DoubleClicked();
    QWidget::mouseDoubleClickEvent(event);
}

void TPictureWindow::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking is on, so moves are reported even with no button held.
    emit PointerMoved(fit_.ToDrawing(event->position()));
    QWidget::mouseMoveEvent(event);
}
