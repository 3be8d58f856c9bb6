/*
 * Reads and writes the main window's stored width, height and picture height as decimal text in
 * the settings store, and works out where the window opens. A stored length counts only as a whole
 * number from 1 to 100000, and a window size is taken only when both of its halves are.
 * OpeningGeometry uses the stored size when it fits the room RoomForWindow leaves, else the
 * preferred size cut to that room, then centres that size plus WindowFrameAllowance in the free
 * area.
 */
#include "app/window_placement.h"

#include "engine/number_format.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

// A stored whole number above zero and of a sensible size for a screen.
std::optional<int> StoredLength(const SettingsStore& settings, const char* name)
{
    const std::optional<std::string> text = settings.Read(name);
    const std::optional<std::int32_t> value = text ? ParseInteger(*text) : std::nullopt;
    // Missing text, unreadable text, zero, a negative number or anything above 100000 all give
    // nothing, so the caller falls back to its default.
    if (!value || *value <= 0 || *value > 100000)
        return std::nullopt;
    return *value;
}

} // namespace

QRect OpeningGeometry(QRect available, std::optional<QSize> stored, QSize preferred)
{
    const QSize room = RoomForWindow(available);
    const bool storedFits = stored && stored->width() <= room.width() && stored->height() <= room.height();
    const QSize size = storedFits ? *stored : preferred.boundedTo(room);
    const QSize framed = size + WindowFrameAllowance;
    // Each offset is held at 0 when the framed window is wider or taller than the area, so the
    // frame's corner never lands left of or above it. For example, an area of 1920×1040 at (0,0)
    // with a framed size of 1400×900 gives the corner (260,70).
    const QPoint corner = available.topLeft() + QPoint(std::max(0, (available.width() - framed.width()) / 2),
                                                       std::max(0, (available.height() - framed.height()) / 2));
    return QRect(corner, size);
}

std::optional<QSize> StoredWindowSize(const SettingsStore& settings)
{
    const auto width = StoredLength(settings, "WindowWidth");
    const auto height = StoredLength(settings, "WindowHeight");
    if (!width || !height)
        return std::nullopt;
    return QSize(*width, *height);
}

void StoreWindowSize(SettingsStore& settings, QSize size)
{
    settings.Write("WindowWidth", std::to_string(size.width()));
    settings.Write("WindowHeight", std::to_string(size.height()));
}

std::optional<int> StoredPictureHeight(const SettingsStore& settings)
{
    return StoredLength(settings, "PictureHeight");
}

void StorePictureHeight(SettingsStore& settings, int height)
{
    settings.Write("PictureHeight", std::to_string(height));
}
