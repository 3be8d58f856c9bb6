/*
 * Splits the main window vertically into the picture (widget 0) and the pages and results (widget
 * 1). The height the user drags to is kept in chosen_ and in the settings, and given_ holds the
 * height last shared out. A resize recomputes given_ through PictureHeight, while a layout request
 * only reapplies given_ through Keep. Both paths do nothing unless there are exactly two widgets.
 */
#include "app/picture_splitter.h"

#include "app/window_placement.h"

#include <QEvent>

#include <algorithm>

namespace {

// Takes the larger of the explicit minimum and the minimum size hint, since either one may be the
// limit that binds.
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
    // A drag sets both heights, so later resizes and layout requests hold the dragged height and
    // the next run starts from it.
    connect(this, &QSplitter::splitterMoved, this, [this](int position) {
        chosen_ = position;
        given_ = position;
        StorePictureHeight(settings_, position);
    });
}

int TPictureSplitter::PictureHeight(int total, std::optional<int> chosen, int pictureLeast, int lowerLeast,
                                    int lowerHint)
{
    // With no chosen height, take what the lower side leaves, capped at a third. For example,
    // total 900 with lowerHint 500 gives min(400, 300) = 300. The result is then clamped between
    // pictureLeast and total − lowerLeast.
    const int wanted = chosen ? *chosen : std::min(total - lowerHint, total / 3);
    return std::max(pictureLeast, std::min(wanted, total - lowerLeast));
}

bool TPictureSplitter::event(QEvent* event)
{
    const bool handled = QSplitter::event(event);
    // Something below asks for other room (a page of another height, a result's text): the
    // picture keeps its height, giving way only to what the pages and results cannot do
    // without.
    if (event->type() == QEvent::LayoutRequest)
        Keep();
    return handled;
}

void TPictureSplitter::resizeEvent(QResizeEvent* event)
{
    QSplitter::resizeEvent(event);
    Share();
}

void TPictureSplitter::Share()
{
    if (count() != 2)
        return;
    const QWidget* lower = widget(1);
    given_ = PictureHeight(height() - handleWidth(), chosen_, LeastHeight(widget(0)), LeastHeight(lower),
                           lower->sizeHint().height());
    Keep();
}

void TPictureSplitter::Keep()
{
    // applying_ blocks re-entry, because setSizes can lead back here through a layout request
    // handled in event().
    if (applying_ || count() != 2 || !given_)
        return;
    applying_ = true;
    const int total = height() - handleWidth();
    const int picture = std::max(LeastHeight(widget(0)), std::min(*given_, total - LeastHeight(widget(1))));
    // Sizes are set only when the picture's height differs, which avoids needless relayouts.
    if (sizes().value(0) != picture)
        setSizes({picture, std::max(0, total - picture)});
    applying_ = false;
}
