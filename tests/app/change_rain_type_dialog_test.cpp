#include "app/change_rain_type_dialog.h"
#include "app/language_switch.h"
#include "app/program_settings.h"

#include "engine/display_units.h"
#include "engine/program_state.h"
#include "engine/rain_records.h"
#include "engine/settings_store.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <tuple>

namespace {

// The question with English texts; the test plays the user through `show`.
class ChangeRainType : public ::testing::Test {
  protected:
    void SetUp() override { SetEnglishTexts(nullptr, texts_, options_); }

    // Asks once; `user` acts on the dialog; counts the showings.
    bool Ask(std::uint8_t typeOfRain, const std::function<void(TFmChangeRainType&)>& user)
    {
        return ConfirmRainTypeChange(nullptr, settings_, typeOfRain, units_, texts_, options_,
                                     [&](TFmChangeRainType& dialog) {
                                         ++shown_;
                                         user(dialog);
                                     });
    }

    MemorySettingsStore settings_;
    TDisplayUnits units_; // the units the question shows the area in
    TInterfaceTexts texts_;
    TProgramOptions options_; // the language it asks in
    int shown_ = 0;
};

TEST_F(ChangeRainType, AsksFirstAndStoresTheSettingWhenMissing)
{
    EXPECT_TRUE(Ask(NaturalRain, [](TFmChangeRainType& d) { d.ChangeRainButton->click(); }));
    EXPECT_EQ(shown_, 1);
    EXPECT_EQ(settings_.Read(ShowMessageChangeRainTypeSetting), "1");

    EXPECT_FALSE(Ask(NaturalRain, [](TFmChangeRainType& d) { d.DontChangeRainButton->click(); }));
    EXPECT_EQ(shown_, 2);
    EXPECT_EQ(settings_.Read(ShowMessageChangeRainTypeSetting), "1");

    // Closed by its border: the change happens.
    EXPECT_TRUE(Ask(NaturalRain, [](TFmChangeRainType& d) { d.reject(); }));
}

TEST_F(ChangeRainType, UncheckingAlwaysShowConfirmsAndStopsAsking)
{
    EXPECT_TRUE(Ask(1, [](TFmChangeRainType& d) {
        EXPECT_TRUE(d.AlwaysShowCheckBox->isChecked());
        d.AlwaysShowCheckBox->click();
        EXPECT_FALSE(d.DontChangeRainButton->isEnabled());
        d.reject();
    }));
    EXPECT_EQ(settings_.Read(ShowMessageChangeRainTypeSetting), "0");

    EXPECT_TRUE(Ask(NaturalRain, [](TFmChangeRainType&) {}));
    EXPECT_EQ(shown_, 1);

    // Restored prompts ask again, with the box checked and both answers open.
    settings_.Write(ShowMessageChangeRainTypeSetting, "1");
    EXPECT_FALSE(Ask(NaturalRain, [](TFmChangeRainType& d) {
        EXPECT_TRUE(d.AlwaysShowCheckBox->isChecked());
        d.AlwaysShowCheckBox->click();
        d.AlwaysShowCheckBox->click(); // checked again: the stored value follows at once
        EXPECT_TRUE(d.DontChangeRainButton->isEnabled());
        d.DontChangeRainButton->click();
    }));
    EXPECT_EQ(settings_.Read(ShowMessageChangeRainTypeSetting), "1");
}

TEST_F(ChangeRainType, TextsNameTheOtherRainTypeAndTheLaboratoryAreaInDisplayedUnits)
{
    struct Case {
        std::uint8_t units;
        std::uint8_t typeOfRain;
        const char* question;
        const char* noteEnd;
    };
    const Case cases[] = {
        {0, NaturalRain, "Would you like to change to Laboratory rainfall (ISO 140-18)?", "1.62 m²."},
        {1, NaturalRain, "Would you like to change to Laboratory rainfall (ISO 140-18)?", "17.49 ft2."},
        {0, 1, "Would you like to change to Natural Rain?", "equal to the area of the Roof."},
    };
    for (const Case& c : cases) {
        units_.UnitsOfMeasurement = c.units;
        SetUnitLabels(units_, texts_);
        SetEnglishTexts(nullptr, texts_, options_);
        Ask(c.typeOfRain, [&](TFmChangeRainType& d) {
            EXPECT_EQ(d.ConfirmChangeRainTypeLabel->text(), QString::fromUtf8(c.question));
            EXPECT_TRUE(d.ConfirmChangeRainTypeLabel2->text().endsWith(QString::fromUtf8(c.noteEnd)))
                << d.ConfirmChangeRainTypeLabel2->text().toStdString();
            EXPECT_EQ(d.AlwaysShowCheckBox->text(), "Always show this message");
            EXPECT_EQ(d.CheckBoxAdditionalNote->text(), "(Uncheck to hide message and change rain type)");
            d.ChangeRainButton->click();
        });
    }
}

// The two answers in the language in use; a language with no wording for them reads English,
// not the words of the language before.
TEST_F(ChangeRainType, AnswersFollowTheLanguage)
{
    // The language, then its words for "do not change" and "change".
    const std::tuple<std::uint8_t, const char*, const char*> cases[] = {
        {1, "Ne pas changer", "Changer"}, {2, "Nicht ändern", "Ändern"},  {5, "Nie zmieniaj", "Zmień"},
        {3, "Do not change", "Change"},   {0, "Do not change", "Change"},
    };
    for (const auto& [language, dontChange, change] : cases) {
        SCOPED_TRACE(int(language));
        options_.Language = language;
        ChangeLanguage(nullptr, texts_, options_);
        Ask(NaturalRain, [&](TFmChangeRainType& d) {
            EXPECT_EQ(d.DontChangeRainButton->text(), QString::fromUtf8(dontChange));
            EXPECT_EQ(d.ChangeRainButton->text(), QString::fromUtf8(change));
            d.ChangeRainButton->click();
        });
    }
    EXPECT_EQ(shown_, 5);
}

} // namespace
