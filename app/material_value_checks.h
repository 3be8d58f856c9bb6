#pragma once

// Values typed into the material dialogs: shown in the user's number format, and read
// back with a check before anything is stored, so that a value the models cannot take
// (a thickness of zero, a density that is no number) is refused by its name.

#include "app/dialog_fields.h"

#include "engine/input_ranges.h"

#include <QString>

#include <cstdint>
#include <optional>


// What a typed value must be: its SI range, and how the dialog shows it (display units
// per SI unit and the unit's text).
struct TValueCheck {
    TInputRange Range;
    double Factor = 1;
    QString Unit;
};

// The value of `text`, typed with the decimal separator `separator`, in SI units, or the
// refusal naming `name`: a text that is no number, or a value outside the range.
struct TCheckedValue {
    std::optional<double> Value;
    QString Refusal;
};
TCheckedValue ReadCheckedValue(const QString& text, const QString& name, const TValueCheck& check,
                               char separator);
// Why the value `si` (SI units) is refused, naming `name` and the range's end in the
// check's units with the decimal separator `separator`; empty when it lies within the range.
QString RangeRefusal(double si, const QString& name, const TValueCheck& check, char separator);

// A whole number between `lowest` and `highest` (a colour number, a texture).
struct TCheckedInteger {
    std::optional<std::int32_t> Value;
    QString Refusal;
};
TCheckedInteger ReadCheckedInteger(const QString& text, const QString& name, std::int32_t lowest,
                                   std::int32_t highest);

// The ranges the material dialogs accept, in SI units: those a project file's reader
// checks, every physical value above zero, the loss factor up to 1, Poisson's ratio up to
// 0.5; the ratios and the plateau, which files take as they come, within what is plausible.
namespace MaterialRange {
inline constexpr TInputRange Thickness = AboveLowest(InputRange::Thickness);
inline constexpr TInputRange Density = AboveLowest(InputRange::Density);
inline constexpr TInputRange YoungsModulus = AboveLowest(InputRange::YoungsModulus);
inline constexpr TInputRange LossFactor = AboveLowest(InputRange::LossFactor);
inline constexpr TInputRange PoissonsRatio = InputRange::PoissonsRatio;
inline constexpr TInputRange StiffnessRatio{"ratio", "", 0, 1000, false};
inline constexpr TInputRange AnisotropicRatio{"ratio", "", 0, 1000, true};
inline constexpr TInputRange Plateau{"plateau height", "dB", 0, 100, true};
inline constexpr TInputRange ProfileSpan = AboveLowest(InputRange::ProfileDimension);
inline constexpr TInputRange ProfileWidth = InputRange::ProfileDimension;
inline constexpr TInputRange AbsorberDensity = AboveLowest(InputRange::AbsorberDensity);
} // namespace MaterialRange

// Colour numbers (red in the lowest byte) and hatch textures 0..7.
inline constexpr std::int32_t HighestColour = 0xFFFFFF;
inline constexpr std::int32_t HighestTexture = 7;
