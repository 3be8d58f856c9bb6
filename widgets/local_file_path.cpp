#include "widgets/local_file_path.h"

#include <QByteArray>
#include <QFile>

#include <system_error>

namespace fs = std::filesystem;

namespace {

bool Exists(const fs::path& path)
{
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// The one entry of `folder` whose name reads as `part` reads; `part` itself when there is
// none or there are several.
fs::path EntryReadAs(const fs::path& folder, const fs::path& part)
{
    const QString shown = ShownPath(part);
    fs::path found;
    int matches = 0;
    std::error_code error;
    for (fs::directory_iterator entries(folder.empty() ? fs::path(".") : folder, error), end;
         !error && entries != end; entries.increment(error)) {
        const fs::path name = entries->path().filename();
        if (ShownPath(name) == shown) {
            found = name;
            ++matches;
        }
    }
    return matches == 1 ? found : part;
}

} // namespace

QString ShownPath(const fs::path& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

fs::path LocalFilePath(const QString& name)
{
    const fs::path named = QFile::encodeName(name).toStdString();
    if (!name.contains(QChar::ReplacementCharacter) || Exists(named))
        return named;
    fs::path path;
    for (const fs::path& part : named) {
        const bool unreadable = ShownPath(part).contains(QChar::ReplacementCharacter);
        path /= unreadable && !Exists(path / part) ? EntryReadAs(path, part) : part;
    }
    return path;
}
