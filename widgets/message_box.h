#pragma once

// Every message box and question of the windows goes through one object, so that
// tests can put their own in its place and an offscreen run never waits for a click.

#include "widgets/program_title.h"

#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <QWidget>

#include <functional>

// The answers to "save the changes?".
enum class SaveChoice { Save, Discard, Cancel };

class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    // A notice with an OK button.
    virtual void Information(QWidget* parent, const QString& title, const QString& text) = 0;
    // A failure with an OK button.
    virtual void Error(QWidget* parent, const QString& title, const QString& text) = 0;
    // A question answered Yes (true) or No (false).
    virtual bool Question(QWidget* parent, const QString& title, const QString& text) = 0;
    // Whether to save unsaved changes first: Save, Discard or Cancel. Without a box of
    // its own, the Yes/No question (Yes saves).
    virtual SaveChoice SaveChanges(QWidget* parent, const QString& title, const QString& text)
    {
        return Question(parent, title, text) ? SaveChoice::Save : SaveChoice::Discard;
    }
    // A modal dialog of the program's own (a notice with a check box, an element dialog, a
    // colour chooser): runs it and returns its result.
    virtual int Run(QDialog& dialog) { return dialog.exec(); }
};

// The title a box is shown under: a box titled with the program's name takes the program's
// title, which names the open project; any other title stays as it is.
inline QString ShownBoxTitle(const QString& title)
{
    const QString program = ProgramTitle();
    return program.startsWith(title) ? program : title;
}

// The platform's message boxes.
class QtMessageBoxes : public MessageBoxes {
  public:
    void Information(QWidget* parent, const QString& title, const QString& text) override
    {
        QMessageBox::information(parent, ShownBoxTitle(title), text);
    }
    void Error(QWidget* parent, const QString& title, const QString& text) override
    {
        QMessageBox::critical(parent, ShownBoxTitle(title), text);
    }
    bool Question(QWidget* parent, const QString& title, const QString& text) override
    {
        return QMessageBox::question(parent, ShownBoxTitle(title), text, QMessageBox::Yes | QMessageBox::No) ==
               QMessageBox::Yes;
    }
    SaveChoice SaveChanges(QWidget* parent, const QString& title, const QString& text) override
    {
        switch (QMessageBox::question(parent, ShownBoxTitle(title), text,
                                      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                      QMessageBox::Save)) {
        case QMessageBox::Save:
            return SaveChoice::Save;
        case QMessageBox::Discard:
            return SaveChoice::Discard;
        default:
            return SaveChoice::Cancel;
        }
    }
};

namespace message_box_detail {
inline MessageBoxes*& Current()
{
    static QtMessageBoxes platform;
    static MessageBoxes* current = &platform;
    return current;
}
} // namespace message_box_detail

// The object in use.
inline MessageBoxes& Messages()
{
    return *message_box_detail::Current();
}

// Puts `boxes` in place (nullptr: the platform's boxes again); returns the previous one.
inline MessageBoxes* SetMessages(MessageBoxes* boxes)
{
    static QtMessageBoxes platform;
    MessageBoxes* previous = message_box_detail::Current();
    message_box_detail::Current() = boxes ? boxes : &platform;
    return previous;
}

// Asks `text` before unsaved work is lost and says whether to go on: after Save, which runs
// `save`, only when `saved` then holds (a save dialog cancelled or a save that failed keeps
// the work); after Discard always; after Cancel never.
inline bool GoOnAfterAskingToSave(QWidget* parent, const QString& title, const QString& text,
                                  const std::function<void()>& save, const std::function<bool()>& saved)
{
    switch (Messages().SaveChanges(parent, title, text)) {
    case SaveChoice::Save:
        save();
        return saved();
    case SaveChoice::Discard:
        return true;
    case SaveChoice::Cancel:
        return false;
    }
    return false;
}
