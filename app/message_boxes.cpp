/*
 * Sends the program's message boxes through a replaceable MessageBoxes. Messages returns the
 * installed replacement, or else a function-local Qt implementation. The Qt boxes take their title
 * from the application's display name, or a fixed name when that is empty.
 */
#include "app/message_boxes.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QString Title()
{
    return QApplication::applicationDisplayName().isEmpty() ? QStringLiteral("Orvel")
                                                            : QApplication::applicationDisplayName();
}

// Nothing here deletes it, so it must outlive every call to Messages while it is installed.
MessageBoxes* replacement = nullptr;

} // namespace

void QtMessageBoxes::Information(QWidget* parent, const QString& text)
{
    QMessageBox::information(parent, Title(), text);
}

void QtMessageBoxes::Warning(QWidget* parent, const QString& text)
{
    QMessageBox::warning(parent, Title(), text);
}

bool QtMessageBoxes::Question(QWidget* parent, const QString& text)
{
    return QMessageBox::question(parent, Title(), text) == QMessageBox::Yes;
}

MessageBoxes& Messages()
{
    static QtMessageBoxes qtBoxes;
    return replacement ? *replacement : qtBoxes;
}

MessageBoxes* SetMessageBoxes(MessageBoxes* boxes)
{
    // Hands back the previous replacement so the caller can put it back later.
    return std::exchange(replacement, boxes);
}

void MessageBoxNotifier::Notify(const std::string& message)
{
    Messages().Information(QApplication::activeWindow(), QString::fromStdString(message));
}
