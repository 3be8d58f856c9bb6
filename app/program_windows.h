#pragma once

#include <QWidget>

#include <memory>
#include <vector>

// The windows the program keeps for its whole run beside the main window (the progress
// window the database reloads report in).
std::vector<std::unique_ptr<QWidget>> CreateProgramWindows(QWidget* mainWindow);
