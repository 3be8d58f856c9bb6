#pragma once

// The results of every shipped example and every project file under tests/: opened in the
// main window and shown on each construction type it offers (a roof under each rain output
// and rain rating), as the window shows them and as its last result holds them; and
// computed by the engine's calculation directly for each calculation kind.

#include "dump_text.h"

#include <QStringList>

class MessageLog;
class TForm1;
struct TDisplayUnits;
struct TProject;

// The project files, by their path below the source folder: the examples, then the tests'.
// Only those whose file name (without ".oxl") is in `only`, when it names any.
QStringList ProjectFiles(const QStringList& only);

void DumpWindowResults(TForm1& window, MessageLog& messages, const DumpFolder& folder, const QStringList& projects);

// `fresh` holds what a file leaves out, as a new main window's project does.
void DumpEngineResults(const TProject& fresh, int standard, const TDisplayUnits& units, const DumpFolder& folder,
                       const QStringList& projects);
