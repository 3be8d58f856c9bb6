#pragma once

// How the state dump writes what it finds: texts quoted on one line, numbers exact, and
// each dump file as plain lines under an output folder.

#include <QString>
#include <QStringList>

#include <string>

// A text in double quotes on one line: backslash, quote and control characters escaped.
QString Quoted(const QString& text);
QString Quoted(const std::string& text);

// A number with every digit a double holds (%.17g), so any change shows.
QString Exact(double value);

// Writes `name` in the dumps where a text holds `path`, a folder of this machine or of
// this run, so that the dumps of two checkouts or two runs compare.
void NamePathInDumps(const QString& path, const QString& name);

// The lines of one dump file.
using DumpLines = QStringList;

// Where one run writes its files: a folder, and the sub-folder the run is in now.
class DumpFolder {
  public:
    explicit DumpFolder(QString root) : root_(std::move(root)) {}
    // The same folder one level down.
    DumpFolder Below(const QString& name) const;
    // Writes `lines` to `name` (".txt" added), each line ended by a line feed. A file that
    // cannot be written ends the run with a message.
    void Write(const QString& name, const DumpLines& lines) const;
    const QString& Path() const { return root_; }

  private:
    QString root_;
};
