#pragma once

// What the leak-picture window draws: a slit in a wall section in perspective,
// its drawn sizes compressed from the real ones, and three labels. The window
// does the drawing; the engine supplies the geometry.

#include "engine/leak_models.h"

#include <string>

struct TLeakPicture {
    bool Shown = false;           // only a slit is drawn
    int OriginX = 40;             // px from the left of the paint box
    int BaseLine = 185;           // px from the top
    bool SlitCentred = true;      // slit centre at half the paint box height (middle position)
    int SlitCentreY = 0;          // px from the top when not centred (edge position)
    int SlitHeight = 0;           // drawn gap, px
    int SlitDepth = 0;            // drawn depth, px
    double RecedingScale = 0;     // scale of the receding edges, from the slit length
    bool HeightDimension = false; // a dimension line beside slits above 10 mm
    std::string LengthLabel;      // "4.7m"
    std::string DepthLabel;       // "50mm"
    std::string HeightLabel;      // "1mm"
};

// Drawn gap (px) of a slit of `mm` millimetres (rounded).
int LeakPictureSlitHeight(int mm);
// Drawn depth (px) of a slit of `mm` millimetres (rounded).
int LeakPictureSlitDepth(int mm);
// The picture of `lp`, its labels with the decimal separator `decimalSeparator` of the
// user's number format.
TLeakPicture LeakPictureGeometry(const TLeakageParameters& lp, char decimalSeparator);
