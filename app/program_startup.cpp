#include "app/program_startup.h"

#include "widgets/program_title.h"

#include <QApplication>

#include <clocale>

namespace {

void SetUpProcess()
{
    // The application object hands the user's locale to the C library. Numbers the user sees
    // follow the user's format through the program's own formatters; whatever else formats
    // or reads a number, in this program or a library, must keep the point of the files.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName("Orvel ");
    SetProgramTitle("Orvel");
    QApplication::setOrganizationName("Quenby");
}

} // namespace

ProgramStartup::ProgramStartup()
{
    SetUpProcess();
    previousNotifier_ = SetNotifier(&notifier_);
    // Without it a save behind another program's would wait unseen, the windows frozen.
    previousSaveWaiter_ = SetSaveWaiter(&saveWaiter_);
}

ProgramStartup::~ProgramStartup()
{
    SetSaveWaiter(previousSaveWaiter_);
    SetNotifier(previousNotifier_);
}
