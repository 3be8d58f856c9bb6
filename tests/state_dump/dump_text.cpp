#include "dump_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// The folders named in the dumps, the longest first, so that a folder inside another is
// named before it.
std::vector<std::pair<QString, QString>>& NamedPaths()
{
    static std::vector<std::pair<QString, QString>> paths;
    return paths;
}

QString WithPathsNamed(QString line)
{
    for (const auto& [path, name] : NamedPaths())
        line.replace(path, name);
    return line;
}

} // namespace

void NamePathInDumps(const QString& path, const QString& name)
{
    auto& paths = NamedPaths();
    for (const QString& form : {QDir::cleanPath(path), QFileInfo(path).canonicalFilePath()})
        if (!form.isEmpty() && form != QLatin1String("/"))
            paths.emplace_back(form, name);
    std::stable_sort(paths.begin(), paths.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
}

// The characters written escaped: the quote and the backslash, and the line breaks and tab
// by their letters, so that a quoted text stays on one line.
constexpr std::pair<char16_t, const char*> Escapes[] = {
    {u'\\', "\\\\"}, {u'"', "\\\""}, {u'\n', "\\n"}, {u'\r', "\\r"}, {u'\t', "\\t"}};

QString Quoted(const QString& text)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        const auto escape = std::find_if(std::begin(Escapes), std::end(Escapes),
                                         [c](const auto& e) { return e.first == c.unicode(); });
        if (escape != std::end(Escapes))
            quoted += QLatin1String(escape->second);
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            quoted += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            quoted += c;
    }
    return quoted + QLatin1Char('"');
}

QString Quoted(const std::string& text)
{
    return Quoted(QString::fromStdString(text));
}

QString Exact(double value)
{
    // With the point whatever locale the dump runs under.
    char text[40];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 17);
    return QString::fromLatin1(text, written.ptr - text);
}

DumpFolder DumpFolder::Below(const QString& name) const
{
    return DumpFolder(root_ + QLatin1Char('/') + name);
}

void DumpFolder::Write(const QString& name, const DumpLines& lines) const
{
    const QString path = root_ + QLatin1Char('/') + name + QStringLiteral(".txt");
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "state dump: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    QByteArray text;
    for (const QString& line : lines)
        text += WithPathsNamed(line).toUtf8() + '\n';
    if (file.write(text) != text.size()) {
        std::fprintf(stderr, "state dump: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}
