#pragma once

// The pictures of the main window's tool buttons. A command the desktop's icon theme
// names (new, open, save, print, copy, help…) takes the theme's picture; every other
// command, and every command on a desktop without a theme, takes a picture drawn here,
// so each button shows a picture on every machine. The buttons show the picture alone:
// their hints, which the language switch sets, name the commands.

#include <QIcon>
#include <QString>
#include <QStringList>

class QToolBar;

// The picture drawn here for the tool button `name`; a null icon for a name we draw nothing for.
QIcon DrawnToolButtonPicture(const QString& name);

// The picture of the tool button `name`: the theme's when it has one, else the drawn one.
QIcon ToolButtonPicture(const QString& name);

// The names of the tool buttons that have a picture.
QStringList ToolButtonsWithPictures();

// Gives every button of `bar` its picture and shows pictures alone.
void SetToolBarPictures(QToolBar* bar);
