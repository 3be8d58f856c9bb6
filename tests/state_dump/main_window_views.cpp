/*
 * Turns the main window through its views and writes each under views, after one file of
 * everything: each construction type on each visible page, each glazing kind, each results page
 * and each leak page. ShownMainWindow reads only what is shown, once pending events have run, and
 * each loop sets its tab control back to its first or default choice.
 */
#include "main_window_views.h"

#include "widget_dump.h"

#include "app/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTabBar>
#include <QTabWidget>

namespace {

const char* const TypeNames[] = {"wall", "ceiling", "floor", "roof", "glazing", "porous"};

QString TypeName(int type)
{
    // Types past the named ones are written by number, as type-7 for 7.
    return type >= 0 && type < static_cast<int>(std::size(TypeNames)) ? QString::fromLatin1(TypeNames[type])
                                                                      : QStringLiteral("type-%1").arg(type);
}

template <typename T> T* Named(TForm1& window, const char* name)
{
    return window.findChild<T*>(QString::fromLatin1(name));
}

QString PageName(QTabWidget* pages, int index)
{
    // A page without an object name is written by index, as page-3.
    const QString name = pages->widget(index)->objectName();
    return name.isEmpty() ? QStringLiteral("page-%1").arg(index) : name;
}

} // namespace

DumpLines ShownMainWindow(TForm1& window)
{
    QApplication::processEvents();
    return DumpWindow(&window, DumpScope::Shown);
}

void DumpMainWindowViews(TForm1& window, const DumpFolder& folder)
{
    QApplication::processEvents();
    folder.Write(QStringLiteral("everything"), DumpWindow(&window));

    auto* types = Named<QTabBar>(window, "TsPartitionType");
    auto* pages = Named<QTabWidget>(window, "PcConstruction");
    auto* glazing = Named<QTabBar>(window, "TsGlazing");
    const DumpFolder views = folder.Below(QStringLiteral("views"));
    for (int type = 0; type < types->count(); ++type) {
        types->setCurrentIndex(type);
        // Glazing has its own tab bar of kinds instead of the construction pages, one file per
        // kind.
        if (type == PartitionType::Glazing) {
            for (int kind = 0; kind < glazing->count(); ++kind) {
                glazing->setCurrentIndex(kind);
                views.Write(QStringLiteral("glazing-%1").arg(kind), ShownMainWindow(window));
            }
            glazing->setCurrentIndex(0);
            continue;
        }
        for (int page = 0; page < pages->count(); ++page) {
            // Hidden pages are skipped, and so is the glazing page, which is written through the
            // glazing kinds above.
            if (!pages->isTabVisible(page) || page == ConstructionPage::Glazing)
                continue;
            pages->setCurrentIndex(page);
            views.Write(TypeName(type) + QLatin1Char('-') + PageName(pages, page), ShownMainWindow(window));
        }
        pages->setCurrentIndex(ConstructionPage::Panel1);
    }
    // Back to Wall and its first panel page before the results pages are written.
    types->setCurrentIndex(PartitionType::Wall);
    pages->setCurrentIndex(ConstructionPage::Panel1);

    auto* results = Named<QTabWidget>(window, "PcResults");
    for (int page = 0; page < results->count(); ++page) {
        if (!results->isTabVisible(page))
            continue;
        results->setCurrentIndex(page);
        views.Write(QStringLiteral("results-") + PageName(results, page), ShownMainWindow(window));
    }
    results->setCurrentIndex(0);

    // A leak in the wall: the leak page beside the picture, on each of its pages.
    auto* leakButton = Named<QAbstractButton>(window, "SbSetLeakage1");
    auto* leakPages = Named<QTabWidget>(window, "Leakpagecontrol");
    // Shows the leak page; the second click below takes it away again.
    leakButton->click();
    for (int page = 0; page < leakPages->count(); ++page) {
        leakPages->setCurrentIndex(page);
        views.Write(QStringLiteral("leak-") + PageName(leakPages, page), ShownMainWindow(window));
    }
    leakPages->setCurrentIndex(0);
    leakButton->click();
    QApplication::processEvents();
}
