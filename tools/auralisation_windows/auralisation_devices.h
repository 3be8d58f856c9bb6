#pragma once

// The auralisation the program plays with: Qt Multimedia's devices, the built-in
// recordings from the program's resources, messages in message boxes over `parent`, and
// the level shown on `levelMeter` (may be null).

#include "tools/auralisation/auralisation.h"

#include <memory>

class QProgressBar;
class QWidget;

// The bytes of a built-in recording from the resources; empty when there is none.
std::string BuiltInRecording(const std::string& name);

std::unique_ptr<TAuralisation> MakeAuralisation(QWidget* parent, QProgressBar* levelMeter);
