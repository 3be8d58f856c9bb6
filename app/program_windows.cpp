#include "app/program_windows.h"

#ifdef ORVEL_HAVE_DATABASE_WINDOWS
#include "databases/windows/progress_bar_form.h"
#endif

std::vector<std::unique_ptr<QWidget>> CreateProgramWindows(QWidget* mainWindow)
{
    std::vector<std::unique_ptr<QWidget>> windows;
#ifdef ORVEL_HAVE_DATABASE_WINDOWS
    windows.push_back(std::make_unique<TProgressBarForm>(mainWindow));
#else
    (void)mainWindow;
#endif
    return windows;
}
