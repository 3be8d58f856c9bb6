#include "app/picture_window.h"

#include "app/cross_section_painter.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <utility>

TPictureWindow::TPictureWindow(QWidget* panel) : QWidget(panel)
{
    setObjectName("PictureWindow");
    setMouseTracking(true);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 3, 0, 0);
    layout->addWidget(this);
    panel->installEventFilter(this);
}

void TPictureWindow::SetPicture(std::vector<DrawShape> shapes, std::uint32_t background)
{
    shapes_ = std::move(shapes);
    background_ = background;
    ++pictures_;
    Render();
    update();
}

void TPictureWindow::Render()
{
    image_ = RenderCrossSection(shapes_, size(), background_);
}

void TPictureWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

void TPictureWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Render();
}

bool TPictureWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::MouseButtonRelease)
        emit PanelClicked();
    return QWidget::eventFilter(watched, event);
}

void TPictureWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        emit RightPressed(event->position().toPoint());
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
    emit PointerMoved(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}
