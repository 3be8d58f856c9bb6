#include "app/picture_splitter.h"

#include "app/window_placement.h"

#include <QEvent>

#include <algorithm>

namespace {

int LeastHeight(const QWidget* widget)
{
    return std::max(widget->minimumHeight(), widget->minimumSizeHint().height());
}

} // namespace

TPictureSplitter::TPictureSplitter(SettingsStore& settings, QWidget* parent)
    : QSplitter(Qt::Vertical, parent), settings_(settings), chosen_(StoredPictureHeight(settings))
{
    setObjectName("SpPicture");
    setChildrenCollapsible(false);
    connect(this, &QSplitter::splitterMoved, this, [this](int position) {
        chosen_ = position;
        StorePictureHeight(settings_, position);
    });
}

int TPictureSplitter::PictureHeight(int total, std::optional<int> chosen, int pictureLeast, int lowerLeast,
                                    int lowerHint)
{
    const int wanted = chosen ? *chosen : std::min(total - lowerHint, total / 3);
    return std::max(pictureLeast, std::min(wanted, total - lowerLeast));
}

bool TPictureSplitter::event(QEvent* event)
{
    const bool handled = QSplitter::event(event);
    // A page of another height below: the picture keeps its own.
    if (event->type() == QEvent::LayoutRequest)
        Apply();
    return handled;
}

void TPictureSplitter::resizeEvent(QResizeEvent* event)
{
    QSplitter::resizeEvent(event);
    Apply();
}

void TPictureSplitter::Apply()
{
    if (applying_ || count() != 2)
        return;
    applying_ = true;
    const int total = height() - handleWidth();
    const QWidget* lower = widget(1);
    const int picture =
        PictureHeight(total, chosen_, LeastHeight(widget(0)), LeastHeight(lower), lower->sizeHint().height());
    if (sizes().value(0) != picture)
        setSizes({picture, std::max(0, total - picture)});
    applying_ = false;
}
