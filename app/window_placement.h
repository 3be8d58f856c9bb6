#pragma once

// Where the main window opens and how tall its picture is, kept between runs: the window
// opens within the screen's free area (a size stored from the last run only where it
// fits), and the picture keeps the height the user gave it.

#include "engine/settings_store.h"

#include "widgets/window_frame.h"

#include <QRect>
#include <QSize>

#include <optional>

// The main window's size where the screen has room for it.
inline constexpr QSize PreferredWindowSize(1366, 840);

// The window's place on a screen whose free area is `available`: the stored size where it
// fits with its frame, else the preferred size cut to the free area. The result's corner
// is where the frame's top left corner goes, its size the window's own, the framed window
// centred in the area.
QRect OpeningGeometry(QRect available, std::optional<QSize> stored, QSize preferred);

std::optional<QSize> StoredWindowSize(const SettingsStore& settings);
void StoreWindowSize(SettingsStore& settings, QSize size);

std::optional<int> StoredPictureHeight(const SettingsStore& settings);
void StorePictureHeight(SettingsStore& settings, int height);
