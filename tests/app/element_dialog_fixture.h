#pragma once

// A shown main window on the small database whose element dialogs the test plays.

#include "main_window_fixture.h"

#include "app/language_switch.h"
#include "app/leak_page.h"
#include "app/program_settings.h"

#include "engine/calculation_core.h"
#include "engine/display_units.h"
#include "engine/project_file.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// A 50 x 250 mm timber joist, 2.4 m long.
inline TJoist TimberJoist()
{
    TJoist joist;
    joist.Density = 490;
    joist.Modulus = 4.95e9;
    joist.Eta = 0.035;
    joist.Width = 0.05;
    joist.Depth = 0.25;
    joist.Length = 2.4;
    return joist;
}

// A value typed into a dialog's field and the message that refuses it.
struct RefusedEntry {
    const char* field;
    const char* text;
    const char* message;
};

class ElementDialogWindow : public MainWindowTest {
  protected:
    void SetUp() override { OpenWindow(); }
    void TearDown() override
    {
        window.reset();
        UseUnits(0);
    }
    // Metric (0) or imperial (1) units with the English texts that name them.
    void UseUnits(std::uint8_t units)
    {
        state.Units.UnitsOfMeasurement = units;
        SetUnitLabels(state.Units, state.Texts);
        SetEnglishTexts(window.get(), state.Texts, state.Options);
    }
    // Chooses a construction type and a construction page as the user does.
    void Show(int type, int page)
    {
        window->TsPartitionType->setCurrentIndex(type);
        window->PcConstruction->setCurrentIndex(page);
        window->Calculate();
    }
    // The next dialog of type T the window runs is played by `user`; the dialog's result
    // (Accepted only when the user's click accepted it) goes back to the window.
    template <typename T> void Play(std::function<void(T&)> user)
    {
        window->ElementDialogs.Run = [this, user](QDialog& shown) {
            ++Dialogs;
            auto* dialog = dynamic_cast<T*>(&shown);
            EXPECT_NE(dialog, nullptr) << shown.objectName().toStdString();
            if (dialog)
                user(*dialog);
            return shown.result();
        };
    }
    static void Type(QLineEdit* field, const QString& text)
    {
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    // The window's result is the core's for its construction.
    void ExpectResultOfTheCore() const
    {
        ASSERT_EQ(window->CurrentResult.State, CalculationState::Calculated);
        const TCalculationResult core = CoreResult();
        EXPECT_EQ(window->CurrentResult.ResultSpectrum, core.ResultSpectrum);
        EXPECT_EQ(window->CurrentResult.RatingValue, core.RatingValue);
    }
    std::string Fingerprint() const { return ProjectFingerprint(window->Project()); }

    int Dialogs = 0;
};
