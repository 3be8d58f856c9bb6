// A leaf without thickness has a critical frequency that is not a number: every
// model must stop with the engine's error instead of indexing a spectrum with it,
// and no NaN or infinity may reach a result.

#include "engine/calculation_core.h"
#include "engine/engine_error.h"
#include "engine/frequency_bands.h"
#include "tests/fixtures/example_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

template <typename Bands> bool Finite(const Bands& s)
{
    for (double v : s)
        if (!std::isfinite(v))
            return false;
    return true;
}

TEST(LeafWithoutThickness, EveryExampleStopsWithTheEnginesErrorOrStaysFinite)
{
    for (const examples::ExampleInfo& info : examples::AllExamples) {
        SCOPED_TRACE(std::string(info.Name));
        examples::ExampleCase example = examples::LoadExample(info.Id);
        for (TMultiLayer& panel : example.Construction.Panels)
            panel.Layers[0].SideA.Thickness = 0;
        try {
            const TCalculationResult r = Recalculate(example.Construction, example.Settings, example.Request);
            EXPECT_TRUE(Finite(r.ResultSpectrum));
            EXPECT_TRUE(Finite(r.OctaveResult));
        } catch (const EngineError&) {
            // the clear refusal a user sees
        }
    }
}

TEST(LeafWithoutThickness, TheRoofInTheRainIsRefusedWithAMessage)
{
    examples::ExampleCase roof = examples::LoadExample(examples::Example::TrapezoidalRoofInRain);
    roof.Construction.Panels[0].Layers[0].SideA.Thickness = 0;
    try {
        Recalculate(roof.Construction, roof.Settings, roof.Request);
        FAIL() << "a roof sheet without thickness was calculated";
    } catch (const EngineError& error) {
        EXPECT_NE(std::string(error.what()).find("thickness"), std::string::npos) << error.what();
    }
}

TEST(LeafWithoutThickness, AFrequencyThatIsNoNumberNamesNoBand)
{
    for (const double f : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()}) {
        EXPECT_THROW(FrequencyToPointIndex(f), EngineError) << f;
        EXPECT_THROW(FrequencyToBandIndex(f), EngineError) << f;
        EXPECT_THROW(FrequencyToBandNumber(f), EngineError) << f;
    }
    // Finite frequencies outside the range still land on its ends.
    EXPECT_EQ(FrequencyToPointIndex(1.0e-300), 0);
    EXPECT_EQ(FrequencyToPointIndex(1.0e300), 120);
}

} // namespace
