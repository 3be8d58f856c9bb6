#pragma once

// The cross-section sketches of the profile shapes shown beside their dimensions.

#include "engine/construction_records.h"

#include <QPixmap>

// Flat for the unprofiled kinds, else the trapezoid, corrugation or composite steel floor.
QPixmap ProfilePicture(MatType shape, QSize size);
