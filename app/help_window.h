#pragma once

// The program's own help viewer: the help shipped inside the program, the list of its
// topics beside the text, links followed in the window, and Back, Forward and Contents.
// It needs no other program, so the help opens on every machine.

#include <QWidget>

class QListWidget;
class QTextBrowser;
class QToolButton;
class QUrl;

class THelpWindow : public QWidget {
    Q_OBJECT
  public:
    explicit THelpWindow(QWidget* parent = nullptr);

    // Shows the page of a topic number (0: the contents).
    void ShowTopic(int topic);

    QToolButton* BbBack = nullptr;
    QToolButton* BbForward = nullptr;
    QToolButton* BbContents = nullptr;
    QListWidget* LbTopics = nullptr;
    QTextBrowser* HelpText = nullptr;

  private:
    void SourceChanged(const QUrl& source);
};

// Where a help page is kept inside the program.
QUrl HelpPageUrl(const QString& file);
