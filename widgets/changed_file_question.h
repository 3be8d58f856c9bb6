#pragma once

// The question before a save replaces a file that another program changed since the
// window opened or saved it.

#include "widgets/message_box.h"

#include <QFileInfo>
#include <QString>
#include <QWidget>

// `shown` names what the window would save: "construction", "calculation".
inline bool AskToReplaceChangedFile(QWidget* parent, const QString& title, const QString& file, const QString& shown)
{
    return Messages().Question(parent, title,
                               QFileInfo(file).fileName() +
                                   " has been changed by another program since it was opened or saved here.\n\n"
                                   "Replace it with the " +
                                   shown + " shown here?");
}
