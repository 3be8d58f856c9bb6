#pragma once

// Where a report's PDF goes. A PDF always ends in ".pdf", always has a whole path, and
// never takes the name of the project it reports.

#include <QString>

#include <filesystem>

class QWidget;

// The folder a PDF goes to when its name has none: the saved project's folder, or the
// user's documents folder (the home folder without one) before the project is saved.
QString DefaultReportFolder(const QString& projectFile);

// The PDF beside a project: "wall.oxl" gives "wall.pdf"; a project named otherwise
// keeps its name and gains ".pdf", so the PDF is never the project file itself.
// A relative project name is taken in the default report folder. The calculators' files
// name their own ending (".crv" for the composite calculator's) here and below.
QString PdfNameBesideProject(const QString& projectFile,
                             const QString& projectSuffix = QStringLiteral(".oxl"));

// The file a typed PDF name stands for: an ".oxl" ending becomes ".pdf", a name
// without ".pdf" gains it; a relative name is taken in `folder`. Empty when nothing
// but blanks was typed.
QString ResolvePdfFileName(const QString& typed, const QString& folder,
                           const QString& projectSuffix = QStringLiteral(".oxl"));

// The project file a typed PDF name stands for, for "Save and PDF": its ending becomes
// ".oxl"; a relative name is taken in `folder`. Empty when nothing was typed.
QString ProjectNameForPdf(const QString& typed, const QString& folder,
                          const QString& projectSuffix = QStringLiteral(".oxl"));

// The file on disk that the PDF name `pdf` stands for. The PDF beside the project file
// (PdfNameBesideProject) takes the bytes of the project's own name with its ending
// changed, so that a project whose name is not valid UTF-8 gets its PDF beside it under
// the same name; those bytes are `projectPath`'s when the project file is the one the
// window opened or saved there (LocalFilePath). Any other name is the file it names.
std::filesystem::path PdfFilePath(const QString& pdf, const QString& projectFile,
                                  const std::filesystem::path& projectPath,
                                  const QString& projectSuffix = QStringLiteral(".oxl"));

// Whether `file` may be written: a file that exists is replaced only when the user
// agrees. Asked through the message boxes in use.
bool MayWriteFile(QWidget* parent, const std::filesystem::path& file);
