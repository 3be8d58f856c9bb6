#include "widgets/program_title.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QVariant>

namespace {

// The application object holds the title for the run, as it held the display name.
constexpr const char* TitleProperty = "orvelProgramTitle";

} // namespace

void SetProgramTitle(const QString& title)
{
    // A title ends with the empty name, so the platform adds nothing to any title.
    QGuiApplication::setApplicationDisplayName(QStringLiteral(""));
    if (QCoreApplication* application = QCoreApplication::instance())
        application->setProperty(TitleProperty, title);
}

QString ProgramTitle()
{
    const QCoreApplication* application = QCoreApplication::instance();
    const QVariant title = application ? application->property(TitleProperty) : QVariant();
    return title.isValid() ? title.toString() : QStringLiteral("Orvel");
}
