// Where a language departs from the English pattern: the texts it leaves as the language
// before left them, the titles it gives without a unit, and the captions only it writes.

#include "language_window_fixture.h"

#include "app/delta_l_chart.h"
#include "app/dialog_fields.h"
#include "app/floor_covering_page.h"
#include "app/settings_dialog.h"

#include "engine/program_state.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <tuple>

namespace {

class LanguageDepartures : public LanguageWindowTest {
  protected:
    // The caption and items of a radio group of the main window.
    QStringList GroupTexts(const char* name)
    {
        QStringList texts;
        if (auto* group = window->findChild<TRadioGroup*>(name)) {
            texts << group->title();
            for (int i = 0; i < group->Count(); ++i)
                texts << group->ItemText(i);
        }
        return texts;
    }
};

} // namespace

// Spanish, Swedish, Polish and Chinese have no wording for the third panel's frame list: it
// keeps the English texts, though the table's connection names are now in the language.
TEST_F(LanguageDepartures, ThirdFrameListKeepsTheEnglishTexts)
{
    Switch(0);
    const QStringList english = GroupTexts("RgFrameType3");
    ASSERT_EQ(english.size(), 20);
    for (std::uint8_t language : {3, 4, 5, 6}) {
        SCOPED_TRACE(int(language));
        Switch(language);
        EXPECT_EQ(GroupTexts("RgFrameType3"), english);
        EXPECT_NE(GroupTexts("RgFrameType1"), GroupTexts("RgFrameType3"));
        // After another complete language too: never a text of the one before.
        Switch(1);
        Switch(language);
        EXPECT_EQ(GroupTexts("RgFrameType3"), english);
    }
    // French and German translate it.
    for (std::uint8_t language : {1, 2}) {
        Switch(language);
        EXPECT_NE(GroupTexts("RgFrameType3")[1], english[1]) << int(language);
    }
}

// The floor-covering chart's value title: English adds the unit, French, Swedish and
// Chinese name the reduction alone; the frequency title stays English where the language
// has no wording for it.
TEST_F(LanguageDepartures, CoveringChartTitles)
{
    // The language, then the value and frequency titles.
    const std::tuple<std::uint8_t, const char*, const char*> cases[] = {
        {0, "Reduction Of Impact Sound (dB)", "Frequency (Hz)"},
        {1, "Réduction du niveau de bruit de choc", "Fréquence (Hz)"},
        {4, "Stegljudsreduktion", "Frequency (Hz)"},
        {6, "撞击声改善量", "Frequency (Hz)"},
        {0, "Reduction Of Impact Sound (dB)", "Frequency (Hz)"},
    };
    for (const auto& [language, value, frequency] : cases) {
        SCOPED_TRACE(int(language));
        Switch(language);
        window->Calculate();
        EXPECT_EQ(window->FloorCoveringPage->ChartDeltaLn->ValueAxisTitle(), QString::fromUtf8(value));
        EXPECT_EQ(window->FloorCoveringPage->ChartDeltaLn->FrequencyAxisTitle(),
                  QString::fromUtf8(frequency));
    }
}

// The custom rain area has a caption of its own, which French and Polish name.
TEST_F(LanguageDepartures, CustomRainAreaCaption)
{
    const std::pair<std::uint8_t, const char*> cases[] = {
        {0, "Area"}, {1, "Surface"}, {5, "Powierzchnia"}, {2, "Area"}, {0, "Area"}};
    for (const auto& [language, caption] : cases) {
        SCOPED_TRACE(int(language));
        Switch(language);
        TOrvelSettings dialog(settings, state.Units, window->Texts(), state.Options, window.get());
        const QLabel* label = EditLabel(dialog.RainCustomAreaLabelEdit);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf8(caption));
    }
}
