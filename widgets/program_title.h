#pragma once

// The program's title: "Orvel", or "Orvel — <file>" while the construction has a file. The
// main window shows it, and so do the boxes and notices titled with the program's name.
//
// It is not the platform's application display name: the platform adds that name to the
// title of every other window it shows, so a calculator's window would name the main
// window's project, and keep naming it after that project was closed. The display name is
// left empty, and every window shows its own title alone.

#include <QString>

// Makes `title` the program's title.
void SetProgramTitle(const QString& title);

// The program's title; "Orvel" before one is set.
QString ProgramTitle();
