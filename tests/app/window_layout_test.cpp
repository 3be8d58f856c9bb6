// The main window on a laptop screen of 1366 × 768 with a taskbar: every page of every
// construction type, with and without a leak, in every language, needs no more room than
// the window opens with in the screen's free area of 1366 × 728, and shows at that size
// with no text cut and no two frame options reading alike; the results table shows its
// rating rows without scrolling, and a larger window gives its room to the pages and the
// tables as well as to the chart.

#include "results_window_fixture.h"

#include "app/frame_page.h"
#include "app/glazing_page.h"
#include "app/language_switch.h"
#include "app/leak_page.h"
#include "app/results_chart.h"
#include "app/results_tables.h"
#include "app/window_placement.h"

#include "engine/program_state.h"

#include <QAbstractButton>
#include <QChart>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// The size the window opens at on a laptop screen whose taskbar leaves 1366 × 728 free.
const QSize Laptop = OpeningGeometry(QRect(0, 0, 1366, 728), std::nullopt, PreferredWindowSize).size();

struct TypeView {
    const char* Name;
    int Type;
    int Page; // of the construction pages; for glazing, single, double or triple
    bool Leak = false;
};
// Every page each construction type shows.
const TypeView Views[] = {
    {"wall panel 1", PartitionType::Wall, ConstructionPage::Panel1},
    {"wall", PartitionType::Wall, ConstructionPage::Frame1},
    {"double wall", PartitionType::Wall, ConstructionPage::Panel2},
    {"wall frame 2", PartitionType::Wall, ConstructionPage::Frame2},
    {"wall panel 3", PartitionType::Wall, ConstructionPage::Panel3},
    {"wall frame 3", PartitionType::Wall, ConstructionPage::Frame3},
    {"wall panel 4", PartitionType::Wall, ConstructionPage::Panel4},
    {"ceiling", PartitionType::Ceiling, ConstructionPage::Frame1},
    {"ceiling panel 2", PartitionType::Ceiling, ConstructionPage::Panel2},
    {"floor", PartitionType::Floor, ConstructionPage::Frame1},
    {"floor slab", PartitionType::Floor, ConstructionPage::Panel1},
    {"floor frame 2", PartitionType::Floor, ConstructionPage::Frame2},
    {"roof", PartitionType::Roof, ConstructionPage::Frame1},
    {"roof sheet", PartitionType::Roof, ConstructionPage::Panel1},
    {"single glazing", PartitionType::Glazing, 0},
    {"double glazing", PartitionType::Glazing, 1},
    {"glazing", PartitionType::Glazing, 2},
    {"porous material", PartitionType::Wall, ConstructionPage::Facing},
    {"wall with a leak", PartitionType::Wall, ConstructionPage::Frame1, true},
    {"ceiling with a leak", PartitionType::Ceiling, ConstructionPage::Frame1, true},
    {"glazing with a leak", PartitionType::Glazing, 2, true},
};

class WindowLayout : public ResultsWindowTest {
  protected:
    void Show(const TypeView& view)
    {
        window->TsPartitionType->setCurrentIndex(view.Type);
        if (view.Type != PartitionType::Glazing)
            window->PcConstruction->setCurrentIndex(view.Page);
        else
            window->GlazingPage->TsGlazing->setCurrentIndex(view.Page);
        if (window->Construction.PartitionHasLeaks != view.Leak)
            window->LeakPage->SbSetLeakage1Click();
        window->Calculate();
        QApplication::processEvents();
        window->resize(Laptop);
        QApplication::processEvents();
    }
    // Every construction view fits the laptop screen and every text shown is whole.
    void ExpectEveryViewFits()
    {
        for (const TypeView& view : Views) {
            SCOPED_TRACE(view.Name);
            Show(view);
            const QSize least = window->minimumSize().expandedTo(window->minimumSizeHint());
            EXPECT_LE(least.width(), Laptop.width());
            EXPECT_LE(least.height(), Laptop.height());
            EXPECT_EQ(window->size(), Laptop);
            // Each label, box and option at least as wide as its text.
            for (QLabel* label : window->findChildren<QLabel*>()) {
                if (!label->isVisible() || label->text().isEmpty() || label->wordWrap() ||
                    !label->pixmap().isNull())
                    continue;
                EXPECT_GE(label->width(), label->minimumSizeHint().width())
                    << label->objectName().toStdString() << " \"" << label->text().toStdString() << "\"";
            }
            for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
                if (!button->isVisible() || button->text().isEmpty() ||
                    !(qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)))
                    continue;
                EXPECT_GE(button->width(), button->sizeHint().width())
                    << button->objectName().toStdString() << " \"" << button->text().toStdString() << "\"";
            }
            // The chart's switches sit whole inside the chart, above its plot.
            const QWidget* controls = window->Chart1->findChild<QWidget*>("ChartControls");
            ASSERT_NE(controls, nullptr);
            EXPECT_GE(controls->x(), 0);
            EXPECT_LE(controls->geometry().right(), window->Chart1->width());
            EXPECT_LE(controls->geometry().bottom(), window->Chart1->chart()->plotArea().top());
            // A value in a field shows whole, beside the field's frame and margins.
            for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
                if (!field->isVisible() || field->text().isEmpty())
                    continue;
                EXPECT_GE(field->width(), field->fontMetrics().horizontalAdvance(field->text()) + 8)
                    << field->objectName().toStdString() << " \"" << field->text().toStdString() << "\"";
            }
        }
    }
};

TEST_F(WindowLayout, EveryConstructionTypeFitsALaptopScreenWithNoTextCut)
{
    ExpectEveryViewFits();
}

// Translated captions are longer than the English ones: every language offered fits too,
// switched to from the one before as the settings do it.
TEST_F(WindowLayout, EveryLanguageFitsALaptopScreenLikeEnglish)
{
    for (std::uint8_t language = 1; language < 0x80; ++language) {
        if (!LanguageAvailable(language))
            continue;
        SCOPED_TRACE("language " + std::to_string(language));
        SwitchLanguage(state, language);
        ExpectEveryViewFits();
    }
    SwitchLanguage(state, 0);
}

TEST_F(WindowLayout, NoTwoFrameOptionsReadAlike)
{
    for (const TFramePage* frame : window->FramePages)
        for (TRadioGroup* group : {frame->RgFrameType, frame->RgCeilingFrame}) {
            QSet<QString> seen;
            for (int i = 0; i < group->Count(); ++i) {
                const QString text = group->ItemText(i).simplified();
                if (text.isEmpty())
                    continue;
                EXPECT_FALSE(seen.contains(text))
                    << group->objectName().toStdString() << ": " << text.toStdString();
                seen.insert(text);
            }
        }
}

TEST_F(WindowLayout, TheResultsTableShowsItsRatingRowsWithoutScrolling)
{
    Show(Views[0]);
    window->PcResults->setCurrentIndex(1);
    QApplication::processEvents();
    QTableWidget* table = window->SgThirdOctTable;
    EXPECT_EQ(table->verticalScrollBar()->maximum(), 0);
    const int last = table->rowCount() - 1;
    EXPECT_LE(table->rowViewportPosition(last) + table->rowHeight(last), table->viewport()->height());
    EXPECT_EQ(window->ThirdOctaveTable2->verticalScrollBar()->maximum(), 0);
}

TEST_F(WindowLayout, ALargerWindowGivesRoomToThePagesAndTables)
{
    Show(Views[0]);
    const QSize pages = window->PcConstruction->size();
    const QSize table = window->ThirdOctaveTable2->size();
    const QSize results = window->PcResults->size();
    window->resize(1680, 1010);
    QApplication::processEvents();
    EXPECT_GT(window->PcConstruction->height(), pages.height());
    EXPECT_GT(window->PcConstruction->width(), pages.width());
    EXPECT_GT(window->ThirdOctaveTable2->height(), table.height());
    EXPECT_GT(window->PcResults->height(), results.height());
    EXPECT_GT(window->PcResults->width(), results.width());
}

} // namespace
