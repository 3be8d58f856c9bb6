/*
 * Shows each engine notice as an information box over the active window, titled MessageTitle.
 */
#include "app/message_box_notifier.h"

#include "widgets/message_box.h"

#include <QApplication>

void MessageBoxNotifier::Notify(const std::string& message)
{
    Messages().Information(QApplication::activeWindow(), MessageTitle, QString::fromStdString(message));
}
