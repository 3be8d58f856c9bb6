#include "reports/pdf_file_names.h"

#include "widgets/message_box.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

constexpr const char* PdfSuffix = ".pdf";
constexpr const char* ProjectSuffix = ".oxl";

QString Whole(const QString& name, const QString& folder)
{
    const QFileInfo info(name);
    if (info.isAbsolute())
        return QDir::cleanPath(name);
    return QDir::cleanPath(QDir(folder).absoluteFilePath(name));
}

bool EndsWith(const QString& name, const char* suffix)
{
    return name.endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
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

QString PdfNameBesideProject(const QString& projectFile)
{
    const QString project = Whole(projectFile, DefaultReportFolder(projectFile));
    if (EndsWith(project, ProjectSuffix))
        return WithoutEnding(project) + PdfSuffix;
    return project + PdfSuffix;
}

QString ResolvePdfFileName(const QString& typed, const QString& folder)
{
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return {};
    QString pdf = Whole(name, folder);
    if (EndsWith(pdf, ProjectSuffix))
        pdf = WithoutEnding(pdf) + PdfSuffix;
    else if (!EndsWith(pdf, PdfSuffix))
        pdf += PdfSuffix;
    return pdf;
}

QString ProjectNameForPdf(const QString& typed, const QString& folder)
{
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return {};
    const QString whole = Whole(name, folder);
    if (EndsWith(whole, ProjectSuffix))
        return whole;
    if (EndsWith(whole, PdfSuffix))
        return WithoutEnding(whole) + ProjectSuffix;
    return whole + ProjectSuffix;
}

bool MayWriteFile(QWidget* parent, const QString& file)
{
    if (!QFileInfo::exists(file))
        return true;
    return Messages().Question(parent, QStringLiteral("Orvel"),
                               QDir::toNativeSeparators(file) +
                                   QStringLiteral(" already exists.\nDo you want to replace it?"));
}
