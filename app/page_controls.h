#pragma once

// The controls the pages of the main window are made of, each named as the window's
// texts and handlers address it; labels, boxes, buttons and number fields are made with
// NewNamed and NumberField.

#include "widgets/named_widget.h"
#include "app/page_widgets.h"

#include <QString>

// A list as wide as a long material name, showing twenty entries when open.
QComboBox* MakeList(const QString& name, QWidget* parent);
QToolButton* MakeToolButton(const QString& name, const QString& text, QWidget* parent);
