#include "widget_dump.h"

#include "widget_texts.h"

#include <QHash>
#include <QMenu>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

struct Entry {
    QString Path;
    QStringList Lines;
};

bool IsItem(const QString& text)
{
    return text.startsWith(QLatin1String("item["));
}

// The item lines of a list that a list before it holds alike give way to a line naming
// that list.
void FoldRepeatedItems(std::vector<Entry>& entries)
{
    QHash<QString, QString> firstWith; // items joined -> path of the first list holding them
    for (Entry& entry : entries) {
        QStringList items;
        for (const QString& line : entry.Lines)
            if (IsItem(line.mid(entry.Path.size() + 1)))
                items << line.mid(entry.Path.size() + 1);
        if (items.size() < 2)
            continue;
        const QString key = items.join(QLatin1Char('\n'));
        const auto first = firstWith.constFind(key);
        if (first == firstWith.constEnd()) {
            firstWith.insert(key, entry.Path);
            continue;
        }
        QStringList folded;
        bool named = false;
        for (const QString& line : entry.Lines) {
            if (!IsItem(line.mid(entry.Path.size() + 1))) {
                folded << line;
            } else if (!named) {
                folded << entry.Path + QStringLiteral(" items as ") + *first;
                named = true;
            }
        }
        entry.Lines = folded;
    }
}

class WindowWalk {
  public:
    explicit WindowWalk(DumpScope scope) : scope_(scope) {}

    void Visit(QObject* object, const QString& path)
    {
        QStringList lines;
        const QString state = ObjectState(object);
        lines << path + QLatin1Char(' ') + QString::fromLatin1(object->metaObject()->className()) +
                     (state.isEmpty() ? QString() : QLatin1Char(' ') + state);
        for (const QString& text : ObjectTexts(object, scope_))
            lines << path + QLatin1Char(' ') + text;
        entries_.push_back({path, lines});
        if (WalkInto(object))
            VisitChildren(object, path);
    }

    DumpLines Lines()
    {
        std::stable_sort(entries_.begin(), entries_.end(),
                         [](const Entry& a, const Entry& b) { return a.Path < b.Path; });
        FoldRepeatedItems(entries_);
        DumpLines lines;
        for (const Entry& entry : entries_)
            lines << entry.Lines;
        return lines;
    }

  private:
    void VisitChildren(QObject* object, const QString& path)
    {
        QHash<QString, int> unnamed; // by class, in the order the children were made
        for (QObject* child : object->children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            const bool menu = qobject_cast<QMenu*>(child) != nullptr;
            // A window of its own (a dialog, a popup list) is dumped as a window, not here.
            if (widget && widget->isWindow() && !menu)
                continue;
            if (scope_ == DumpScope::Shown && widget && !menu && !widget->isVisible())
                continue;
            const QString name = child->objectName();
            // Qt's own parts (a tab widget's page stack, a scroll area's viewport) are no step
            // of the path; what they hold is.
            if (name.startsWith(QLatin1String("qt_"))) {
                if (WalkInto(child))
                    VisitChildren(child, path);
                continue;
            }
            QString step = name;
            if (name.isEmpty()) {
                const QString kind = QString::fromLatin1(child->metaObject()->className());
                step = kind + QLatin1Char('#') + QString::number(++unnamed[kind]);
                if (ObjectTexts(child, scope_).isEmpty()) {
                    // Nothing to show of its own: only what it holds.
                    if (WalkInto(child))
                        VisitChildren(child, UniquePath(path + QLatin1Char('/') + step));
                    continue;
                }
            }
            Visit(child, UniquePath(path + QLatin1Char('/') + step));
        }
    }

    // Two controls of one name under one path: the later ones numbered in creation order.
    QString UniquePath(const QString& path)
    {
        const int uses = ++uses_[path];
        return uses == 1 ? path : path + QLatin1Char('[') + QString::number(uses) + QLatin1Char(']');
    }

    DumpScope scope_;
    std::vector<Entry> entries_;
    QHash<QString, int> uses_;
};

} // namespace

DumpLines DumpWindow(QWidget* window, DumpScope scope)
{
    WindowWalk walk(scope);
    const QString name = window->objectName().isEmpty()
                             ? QString::fromLatin1(window->metaObject()->className())
                             : window->objectName();
    walk.Visit(window, name);
    return walk.Lines();
}
