#include "widgets/local_file_path.h"

#include "engine/engine_error.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <system_error>

namespace fs = std::filesystem;

namespace {

// The one entry of `folder` whose name reads as `part` reads; `part` itself when there is
// none. Several such entries cannot be told apart by the name shown.
fs::path EntryReadAs(const fs::path& folder, const fs::path& part)
{
    const QString shown = ShownPath(part);
    const fs::path listed = folder.empty() ? fs::path(".") : folder;
    fs::path found;
    int matches = 0;
    std::error_code error;
    for (fs::directory_iterator entries(listed, error), end; !error && entries != end;
         entries.increment(error)) {
        const fs::path name = entries->path().filename();
        if (ShownPath(name) == shown) {
            found = name;
            ++matches;
        }
    }
    if (matches > 1)
        throw EngineError("The folder " + QDir::toNativeSeparators(ShownPath(listed)).toStdString() +
                          " holds " + std::to_string(matches) + " files shown as \"" + shown.toStdString() +
                          "\", where \uFFFD stands for what cannot be read in a name: the name does not "
                          "tell which of them is meant. Rename them so that their names tell them apart.");
    return matches == 1 ? found : part;
}

// A name made whole and plain, so that two ways of writing it compare equal.
QString WholeName(const QString& name)
{
    return QDir::cleanPath(QFileInfo(name).absoluteFilePath());
}

// Whether `name` is how the windows show the file `file`.
bool ReadsAs(const QString& name, const fs::path& file)
{
    return !file.empty() && !name.isEmpty() && WholeName(ShownPath(file)) == WholeName(name);
}

} // namespace

QString ShownPath(const fs::path& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

fs::path LocalFilePath(const QString& name)
{
    const fs::path named = QFile::encodeName(name).toStdString();
    if (!name.contains(QChar::ReplacementCharacter))
        return named;
    fs::path path;
    for (const fs::path& part : named)
        path /= ShownPath(part).contains(QChar::ReplacementCharacter) ? EntryReadAs(path, part) : part;
    return path;
}

fs::path LocalFilePath(const QString& name, const fs::path& known)
{
    if (ReadsAs(name, known))
        return known;
    return LocalFilePath(name);
}

fs::path ChosenFilePath(const QString& name, const fs::path& open)
{
    const fs::path path = LocalFilePath(name);
    std::error_code error;
    if (ReadsAs(name, open) && !fs::exists(fs::symlink_status(path, error)))
        return open;
    return path;
}
