#pragma once

// The main window opened as the program opens it, for the tests that play it: its message
// boxes recorded, its settings in memory with every region shown, start-up loading the small
// database, and a program state of its own.

#include "window_test_support.h"

#include "app/batch_test.h"
#include "app/leak_page.h"

#include "engine/calculation_core.h"
#include "engine/display_units.h"
#include "engine/interface_texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class MainWindowTest : public ::testing::Test {
  protected:
    MainWindowTest()
    {
        settings.Write("RegionAll", "1");
        services.Load = FillSmallDatabase;
    }
    void TearDown() override { window.reset(); }

    // Opens the window (a first start or the next one); `prepare` sets the hooks that must be
    // in place before it is shown. `locale` is the system's: it picks the first language and
    // the decimal separator.
    TForm1& OpenWindow(const std::string& locale = "en_AU.UTF-8",
                       const std::function<void(TForm1&)>& prepare = {},
                       const std::vector<std::filesystem::path>& arguments = {})
    {
        window.reset();
        window = std::make_unique<TForm1>(state, settings, services.Services(), locale, arguments);
        if (prepare)
            prepare(*window);
        window->show();
        QApplication::processEvents();
        return *window;
    }
    // A first start with `language` stored and a text table that holds only the unit labels.
    void FirstStartIn(std::uint8_t language)
    {
        state.Texts = {};
        SetUnitLabels(state.Units, state.Texts);
        settings.Write("Language", std::to_string(language));
        OpenWindow();
    }
    // What the window asks the calculation core for, from the records it has just gathered.
    TCalculationRequest CoreRequest() const
    {
        TCalculationRequest request;
        request.Kind = window->CurrentResult.Kind;
        request.ConstructionType = window->ConstructionType;
        request.GlazingType = window->ProgramState.GlazingType;
        request.CCorrectionRange = state.ProgramSettings.CCorrectionRange;
        request.CiCorrectionRange = state.ProgramSettings.CiCorrectionRange;
        request.NoiseCriteria = state.ProgramSettings.NoiseCriteria >= 4 ? state.ProgramSettings.NoiseCriteria
                                                                         : RatingModeAWeighted;
        request.StudToStud = window->Gathered.StudToStud;
        request.FrameAirgap = window->Gathered.FrameAirgap;
        request.FloorJoistDepth = window->Gathered.FloorJoistDepth;
        request.FloorJoistDepth2 = window->Gathered.FloorJoistDepth2;
        request.LeakOnly =
            window->LeakPage->CBApertureleakonly && window->LeakPage->CBApertureleakonly->isChecked();
        return request;
    }
    // The calculation core run on `request` and the records the window has just gathered.
    TCalculationResult CoreResult(const TCalculationRequest& request) const
    {
        return Recalculate(window->Construction, window->CalculationSettings, request);
    }
    TCalculationResult CoreResult() const { return CoreResult(CoreRequest()); }
    // The settings under which the batch test predicts a project file: the window's.
    TBatchSettings WindowBatchSettings() const
    {
        TBatchSettings batch;
        batch.Calculation = window->CalculationSettings;
        batch.Units = state.Units;
        batch.Calculation.EvaluationStandard = state.Options.EvaluationStandard;
        batch.CCorrectionRange = state.ProgramSettings.CCorrectionRange;
        batch.CiCorrectionRange = state.ProgramSettings.CiCorrectionRange;
        batch.NoiseCriteria = state.ProgramSettings.NoiseCriteria;
        batch.Region = state.ProgramSettings.LocaleRegion;
        return batch;
    }

    RecordingMessages messages;
    MemorySettingsStore settings;
    CountingServices services;
    TOrvelState state;
    std::unique_ptr<TForm1> window;
};
