/*
 * Creates the windows kept beside the main window. A progress window, when built in, is parented
 * to and registered on the main window, and the caller owns it.
 */
#include "app/program_windows.h"

#include "app/main_window.h"

#ifdef ORVEL_HAVE_DATABASE_WINDOWS
#include "databases/windows/progress_bar_form.h"
#endif

std::vector<std::unique_ptr<QWidget>> CreateProgramWindows(TForm1& mainWindow)
{
    std::vector<std::unique_ptr<QWidget>> windows;
#ifdef ORVEL_HAVE_DATABASE_WINDOWS
    auto progress = std::make_unique<TProgressBarForm>(mainWindow.Texts(), &mainWindow);
    mainWindow.ProgressWindow = progress.get();
    windows.push_back(std::move(progress));
#else
    (void)mainWindow;
#endif
    return windows;
}
