#pragma once

#include <QWidget>

#include <memory>
#include <vector>

class TForm1;

// The windows the program keeps for its whole run beside the main window (the progress
// window the database reloads report in), each handed to the main window.
std::vector<std::unique_ptr<QWidget>> CreateProgramWindows(TForm1& mainWindow);
