/*
 * Checks the help that ships with the program: the topic list HelpPages, the pages compiled into
 * the ":/help/" resources, the topic numbers HelpPageOfTopic maps to pages, and the THelpWindow
 * that shows them. The first test compares the source help directory, the resources and the list
 * against each other and follows every link of every listed page. The second checks the topic
 * table, including its fallback for unknown numbers. The third shows a real window and drives it
 * through a mouse click on a link, the history buttons, the topic list and the contents button.
 */
#include "app/help_topics.h"
#include "app/help_window.h"

#include "databases/windows/materials_editor_form.h"
#include "tools/windows/composite_tl_form.h"

#include <QFile>
#include <QListWidget>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

namespace fs = std::filesystem;

// Reads a page from the compiled-in resources; an absent or unreadable page gives an empty string,
// which the callers take as "not in the program".
QString PageText(const QString& file)
{
    QFile page(":/help/" + file);
    return page.open(QIODevice::ReadOnly) ? QString::fromUtf8(page.readAll()) : QString();
}

// Every page listed is compiled into the program, every page shipped is listed, and every
// link of every page leads to a page of the help (or to its style sheet).
TEST(ShippedHelp, EveryPageIsListedAndEveryLinkLeadsToOne)
{
    // The list's file names as QStrings, so they compare directly with directory entries and link
    // targets; a set, so a name listed twice counts once.
    std::set<QString> listed;
    for (const HelpPage& page : HelpPages())
        listed.insert(QString::fromUtf8(page.File.data(), static_cast<qsizetype>(page.File.size())));
    // ORVEL_SOURCE_DIR comes from the build. Every file in the directory, of any kind, must be in
    // the resources, but only .html files must be in the list, so the style sheet passes the
    // second check without being a topic.
    for (const auto& entry : fs::directory_iterator(fs::path(ORVEL_SOURCE_DIR) / "data" / "help")) {
        const QString name = QString::fromStdString(entry.path().filename().string());
        EXPECT_TRUE(QFile::exists(":/help/" + name)) << entry.path() << " is not in the program";
        EXPECT_TRUE(!name.endsWith(".html") || listed.count(name))
            << entry.path() << " is shipped but not in the list of topics";
    }

    // Capture 1 is the href up to any '#', so "ratings.html#iic" is checked as "ratings.html", and
    // "#top" gives an empty target, accepted below as a link within the page. Only double-quoted
    // hrefs are matched.
    const QRegularExpression link("href=\"([^\"#]*)(#[^\"]*)?\"");
    for (const QString& file : listed) {
        const QString text = PageText(file);
        // ASSERT ends the test here, since every later check on an empty text would fail for the
        // same reason.
        ASSERT_FALSE(text.isEmpty()) << file.toStdString() << " is not in the program";
        EXPECT_TRUE(text.contains("<title>")) << file.toStdString();
        for (auto match = link.globalMatch(text); match.hasNext();) {
            const QString target = match.next().captured(1);
            // Apart from the style sheet, nothing outside the list is accepted, so a link to an
            // outside address fails here.
            EXPECT_TRUE(target.isEmpty() || listed.count(target) || (target == "help.css"))
                << file.toStdString() << " links to " << target.toStdString();
        }
    }
    // What the pages must explain.
    for (const auto& [file, words] :
         {std::pair{"construction-types.html", "Roof"}, {"connections.html", "Double Masonry"},
          {"ratings.html", "Ln,w"}, {"ratings.html", "IIC"}, {"project-files.html", ".oxl"},
          {"materials-editor.html", "user list"}, {"composite-calculator.html", "area"},
          {"material-properties.html", "Side A"}})
        EXPECT_TRUE(PageText(file).contains(words)) << file << ": " << words;
}

// The numbers the windows pass lead to their own pages; any other number to the contents.
TEST(ShippedHelp, TopicNumbersOpenTheirPages)
{
    struct Case {
        int topic;
        const char* file;
    };
    // 125 and 152 are literal topic numbers; 9999 and -1 check that an unknown or negative number
    // falls back to the contents page.
    const Case cases[] = {{HelpContentsTopic, "index.html"},
                          {CompositeHelpTopic, "composite-calculator.html"},
                          {125, "material-properties.html"},
                          {152, "connections.html"},
                          {MaterialsEditorHelpTopic, "materials-editor.html"},
                          {9999, "index.html"},
                          {-1, "index.html"}};
    for (const Case& c : cases)
        EXPECT_EQ(HelpPageOfTopic(c.topic).File, c.file) << "topic " << c.topic;
}

TEST(HelpWindow, ShowsATopicAndFollowsLinksTheListAndTheHistory)
{
    // The window must be shown so the text view has the geometry that cursorRect and the simulated
    // click below rely on.
    THelpWindow window;
    window.show();
    window.ShowTopic(152);
    EXPECT_EQ(window.HelpText->source(), HelpPageUrl("connections.html"));
    // The text is read from the view's document, so it shows that the page content was loaded from
    // the resources and not just that the source URL was set.
    EXPECT_TRUE(window.HelpText->document()->toPlainText().contains("Timber stud"))
        << "the page is read from inside the program";
    // Showing a topic also selects its entry in the topic list.
    EXPECT_EQ(window.LbTopics->currentItem()->text(), "Connection types");
    // Back starts disabled: the first page shown leaves nothing in the history.
    EXPECT_FALSE(window.BbBack->isEnabled());

    // A click on the page's link to the contents.
    QTextCursor link = window.HelpText->document()->find("Contents");
    ASSERT_FALSE(link.isNull());
    // Collapsing the selection to its start makes cursorRect give the caret at the link's first
    // character.
    link.setPosition(link.selectionStart());
    window.HelpText->setTextCursor(link);
    // Scrolls the link into the viewport; a rect outside it would send the click to the wrong
    // place.
    window.HelpText->ensureCursorVisible();
    const QRect at = window.HelpText->cursorRect(link);
    // The caret rect is only a thin line, so the click is moved 4 pixels right into the first
    // glyph. It is sent to the viewport, the widget that receives the view's mouse events.
    QTest::mouseClick(window.HelpText->viewport(), Qt::LeftButton, {}, at.center() + QPoint(4, 0));
    EXPECT_EQ(window.HelpText->source(), HelpPageUrl("index.html"));
    EXPECT_EQ(window.LbTopics->currentItem()->text(), "Contents");
    // Following a link adds the page left behind to the history.
    EXPECT_TRUE(window.BbBack->isEnabled());
    window.BbBack->click();
    EXPECT_EQ(window.HelpText->source(), HelpPageUrl("connections.html"));
    // Going back makes Forward available; clicking it returns to the contents.
    EXPECT_TRUE(window.BbForward->isEnabled());
    window.BbForward->click();
    EXPECT_EQ(window.HelpText->source(), HelpPageUrl("index.html"));

    // The list of topics.
    const QList<QListWidgetItem*> ratings = window.LbTopics->findItems("Ratings", Qt::MatchExactly);
    // ASSERT, because front() below needs exactly one item.
    ASSERT_EQ(ratings.size(), 1);
    // The signal is emitted directly instead of clicking the item, which exercises the window's
    // handler for it.
    emit window.LbTopics->itemClicked(ratings.front());
    EXPECT_EQ(window.HelpText->source(), HelpPageUrl("ratings.html"));
    EXPECT_TRUE(window.HelpText->document()->toPlainText().contains("Rw"));

    window.BbContents->click();
    EXPECT_EQ(window.HelpText->source(), HelpPageUrl("index.html"));
    // The list holds one item for each page of HelpPages.
    EXPECT_EQ(window.LbTopics->count(), static_cast<int>(HelpPages().size()));
}

} // namespace
