/*
 * Builds the help viewer: Back, Forward and Contents buttons above a splitter that holds the topic
 * list and a QTextBrowser. Pages load from the Qt resource under qrc:/help/. The browser is the
 * centre of navigation. List clicks and ShowTopic set its source, its backwardAvailable and
 * forwardAvailable signals enable the buttons, and sourceChanged reaches SourceChanged to mark the
 * matching list row. Each list item stores its page's file name under Qt::UserRole, and both the
 * click handler and SourceChanged read it.
 */
#include "app/help_window.h"

#include "app/help_topics.h"
#include "widgets/named_widget.h"
#include "widgets/qt_text.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The icon comes from the parent's style, so parent must not be null.
QToolButton* MakeButton(const QString& name, const QString& text, QStyle::StandardPixmap icon, QWidget* parent)
{
    auto* button = NewNamed<QToolButton>(name, parent);
    button->setText(text);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

} // namespace

QUrl HelpPageUrl(const QString& file)
{
    // For example, "ratings.html" becomes qrc:/help/ratings.html.
    return QUrl("qrc:/help/" + file);
}

// Resources of a static library are initialised by name, outside any namespace.
static void InitHelpResource()
{
    Q_INIT_RESOURCE(help);
}

THelpWindow::THelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    // The help resource is registered before any page is loaded from it.
    InitHelpResource();
    setObjectName("FmHelp");
    setWindowTitle("Orvel Help");

    auto* column = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    BbBack = MakeButton("BbBack", "Back", QStyle::SP_ArrowBack, this);
    BbForward = MakeButton("BbForward", "Forward", QStyle::SP_ArrowForward, this);
    BbContents = MakeButton("BbContents", "Contents", QStyle::SP_DirHomeIcon, this);
    for (QToolButton* button : {BbBack, BbForward, BbContents})
        buttons->addWidget(button);
    buttons->addStretch();
    column->addLayout(buttons);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    LbTopics = NewNamed<QListWidget>("LbTopics", splitter);
    for (const HelpPage& page : HelpPages()) {
        auto* item = new QListWidgetItem(Q(page.Title), LbTopics);
        // The file name stored here is what SourceChanged compares against later.
        item->setData(Qt::UserRole, Q(page.File));
    }
    HelpText = NewNamed<QTextBrowser>("HelpText", splitter);
    // Addresses outside the help go to the desktop; the help's own links stay here.
    HelpText->setOpenExternalLinks(true);
    splitter->addWidget(LbTopics);
    splitter->addWidget(HelpText);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    // The widths 190 and 610 are only the starting split; the stretch factors give any later
    // resizing to the browser.
    splitter->setSizes({190, 610});
    column->addWidget(splitter, 1);
    resize(820, 600);

    // Both buttons start disabled, and the browser's history signals enable them.
    BbBack->setEnabled(false);
    BbForward->setEnabled(false);
    connect(BbBack, &QToolButton::clicked, HelpText, &QTextBrowser::backward);
    connect(BbForward, &QToolButton::clicked, HelpText, &QTextBrowser::forward);
    connect(BbContents, &QToolButton::clicked, this, [this] { ShowTopic(HelpContentsTopic); });
    connect(HelpText, &QTextBrowser::backwardAvailable, BbBack, &QToolButton::setEnabled);
    connect(HelpText, &QTextBrowser::forwardAvailable, BbForward, &QToolButton::setEnabled);
    connect(HelpText, &QTextBrowser::sourceChanged, this, &THelpWindow::SourceChanged);
    connect(LbTopics, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        HelpText->setSource(HelpPageUrl(item->data(Qt::UserRole).toString()));
    });
}

void THelpWindow::ShowTopic(int topic)
{
    const QUrl page = HelpPageUrl(Q(HelpPageOfTopic(topic).File));
    // Sets the source only when it differs, so a repeated request does not reload the page already
    // shown.
    if (HelpText->source() != page)
        HelpText->setSource(page);
}

void THelpWindow::SourceChanged(const QUrl& source)
{
    // The list marks the page shown, whichever way it was reached.
    const QString file = source.fileName();
    // Blocks the list's signals while its current row changes.
    const QSignalBlocker block(LbTopics);
    for (int row = 0; row < LbTopics->count(); ++row)
        if (LbTopics->item(row)->data(Qt::UserRole).toString() == file) {
            LbTopics->setCurrentRow(row);
            return;
        }
    // A page reached through a link that the list does not hold leaves no row selected.
    LbTopics->clearSelection();
}
