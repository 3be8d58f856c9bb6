#pragma once

// The controls the pages of the main window are made of, each named as the window's
// texts and handlers address it.

#include "app/page_widgets.h"

#include <QString>

QLabel* MakeLabel(const QString& name, const QString& text, QWidget* parent);
// A numeric field, right-aligned, at most `width` pixels wide.
QLineEdit* MakeField(const QString& name, QWidget* parent, int width = 70);
// A list as wide as a long material name, showing twenty entries when open.
QComboBox* MakeList(const QString& name, QWidget* parent);
QCheckBox* MakeCheckBox(const QString& name, const QString& text, QWidget* parent);
QPushButton* MakeButton(const QString& name, const QString& text, QWidget* parent);
QToolButton* MakeToolButton(const QString& name, const QString& text, QWidget* parent);
