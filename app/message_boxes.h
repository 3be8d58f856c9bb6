#pragma once

#include "engine/notifier.h"

#include <QString>

class QWidget;

// Every message box and question of the windows goes through this interface, so that
// tests can put a recording fake in place of the modal boxes.
class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    virtual void Information(QWidget* parent, const QString& text) = 0;
    virtual void Warning(QWidget* parent, const QString& text) = 0;
    // True when the user answers yes.
    virtual bool Question(QWidget* parent, const QString& text) = 0;
};

// Modal Qt message boxes.
class QtMessageBoxes : public MessageBoxes {
  public:
    void Information(QWidget* parent, const QString& text) override;
    void Warning(QWidget* parent, const QString& text) override;
    bool Question(QWidget* parent, const QString& text) override;
};

// The boxes in use (Qt's unless replaced).
MessageBoxes& Messages();
// Replaces the boxes in use (nullptr: Qt's again); returns the previous replacement.
MessageBoxes* SetMessageBoxes(MessageBoxes* boxes);

// Passes the engine's notices to the message boxes in use.
class MessageBoxNotifier : public Notifier {
  public:
    void Notify(const std::string& message) override;
};
