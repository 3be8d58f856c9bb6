/*
 * Turns typed or project file names into whole PDF and project paths, and decides whether a PDF
 * may be written. Relative names are resolved against a folder and cleaned by Whole, and endings
 * are compared without regard to case before WithoutEnding swaps one for another. PdfFilePath
 * recomputes PdfNameBesideProject to tell whether a name is the project's own PDF, so both must
 * resolve the project name the same way.
 */
#include "reports/pdf_file_names.h"

#include "widgets/local_file_path.h"
#include "widgets/message_box.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <string>
#include <system_error>

namespace {

const QString PdfSuffix = QStringLiteral(".pdf");

// Absolute names are only cleaned; relative ones are joined to folder first, so "../out/a.pdf" in
// "/p/q" becomes "/p/out/a.pdf".
QString Whole(const QString& name, const QString& folder)
{
    const QFileInfo info(name);
    if (info.isAbsolute())
        return QDir::cleanPath(name);
    return QDir::cleanPath(QDir(folder).absoluteFilePath(name));
}

bool EndsWith(const QString& name, const QString& suffix)
{
    return name.endsWith(suffix, Qt::CaseInsensitive);
}

// The name with its last ending ("wall.v2.oxl" ends in ".oxl") taken off.
QString WithoutEnding(const QString& name)
{
    const QFileInfo info(name);
    const QString suffix = info.suffix();
    if (suffix.isEmpty())
        return name;
    return name.left(name.size() - suffix.size() - 1);
}

} // namespace

// An empty or relative project name falls back to the documents folder, and to home when that
// location is empty or is not an existing folder.
QString DefaultReportFolder(const QString& projectFile)
{
    const QFileInfo project(projectFile);
    if (!projectFile.isEmpty() && project.isAbsolute())
        return project.absolutePath();
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QFileInfo(documents).isDir())
        documents = QDir::homePath();
    return documents;
}

QString PdfNameBesideProject(const QString& projectFile, const QString& projectSuffix)
{
    const QString project = Whole(projectFile, DefaultReportFolder(projectFile));
    if (EndsWith(project, projectSuffix))
        return WithoutEnding(project) + PdfSuffix;
    return project + PdfSuffix;
}

// Case is kept: "Report.PDF" stays as it is, while "plan.oxl" typed in "/p" becomes "/p/plan.pdf".
QString ResolvePdfFileName(const QString& typed, const QString& folder, const QString& projectSuffix)
{
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return {};
    QString pdf = Whole(name, folder);
    if (EndsWith(pdf, projectSuffix))
        pdf = WithoutEnding(pdf) + PdfSuffix;
    else if (!EndsWith(pdf, PdfSuffix))
        pdf += PdfSuffix;
    return pdf;
}

QString ProjectNameForPdf(const QString& typed, const QString& folder, const QString& projectSuffix)
{
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return {};
    const QString whole = Whole(name, folder);
    if (EndsWith(whole, projectSuffix))
        return whole;
    if (EndsWith(whole, PdfSuffix))
        return WithoutEnding(whole) + projectSuffix;
    // Any other ending is kept, so "notes.txt" gains the project ending after it.
    return whole + projectSuffix;
}

std::filesystem::path PdfFilePath(const QString& pdf, const QString& projectFile,
                                  const std::filesystem::path& projectPath, const QString& projectSuffix)
{
    // Only an exact string match with the beside-project name takes the project's bytes; every
    // other name goes through LocalFilePath alone.
    if (projectFile.isEmpty() || pdf != PdfNameBesideProject(projectFile, projectSuffix))
        return LocalFilePath(pdf);
    const QString project = Whole(projectFile, DefaultReportFolder(projectFile));
    // The ending is plain ASCII: its characters are its bytes.
    std::string bytes = LocalFilePath(project, projectPath).string();
    if (EndsWith(project, projectSuffix))
        bytes.resize(bytes.size() - static_cast<std::size_t>(projectSuffix.size()));
    return bytes + PdfSuffix.toStdString();
}

bool MayWriteFile(QWidget* parent, const std::filesystem::path& file)
{
    std::error_code error;
    // exists with an error code reports false when the check itself fails, so such a file is
    // written without asking.
    if (!std::filesystem::exists(file, error))
        return true;
    return Messages().Question(parent, QStringLiteral("Orvel"),
                               QDir::toNativeSeparators(ShownPath(file)) +
                                   QStringLiteral(" already exists.\nDo you want to replace it?"));
}
