// Renders the main window offscreen, once per construction type, to PNG files.
// Usage: orvel_screenshot <output folder>

#include "app/main_window.h"
#include "app/message_box.h"
#include "app/message_box_notifier.h"
#include "app/startup_services.h"

#include "engine/settings_store.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTabBar>
#include <QTabWidget>

#include <cstdio>

namespace {

// Notices would block an unattended run: they go to the terminal instead.
class PrintedMessages : public MessageBoxes {
  public:
    void Information(QWidget*, const QString&, const QString& text) override { Print(text); }
    void Error(QWidget*, const QString&, const QString& text) override { Print(text); }
    bool Question(QWidget*, const QString&, const QString& text) override
    {
        Print(text);
        return false;
    }

  private:
    static void Print(const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(folder);
    PrintedMessages messages;
    SetMessages(&messages);

    MemorySettingsStore settings;
    settings.Write("RegionAll", "1"); // not a first run: no region dialog
    TForm1 window(settings, DefaultStartupServices(), "en_AU.UTF-8");
    window.resize(1366, 800);
    window.show();
    QApplication::processEvents();

    const char* names[] = {"wall", "ceiling", "floor", "roof", "glazing"};
    for (int type = 0; type < 5; ++type) {
        window.TsPartitionType->setCurrentIndex(type);
        if (type < 4)
            window.PcConstruction->setCurrentIndex(type == 0 ? 2 : 1);
        else
            window.TsGlazing->setCurrentIndex(1);
        QApplication::processEvents();
        const QString file = folder + "/main-window-" + names[type] + ".png";
        if (!window.grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
        std::printf("%s\n", qPrintable(file));
    }
    window.TsPartitionType->setCurrentIndex(0);
    window.PcConstruction->setCurrentIndex(6);
    QApplication::processEvents();
    const QString porous = folder + "/main-window-porous.png";
    window.grab().save(porous);
    std::printf("%s\n", qPrintable(porous));
    SetMessages(nullptr);
    return 0;
}
