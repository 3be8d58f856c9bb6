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

// The value of `text` in SI units, or the refusal naming `name`: a text that is no
// number, or a value outside the range.
struct TCheckedValue {
    std::optional<double> Value;
    QString Refusal;
};
TCheckedValue ReadCheckedValue(const QString& text, const QString& name, const TValueCheck& check);

// A whole number between `lowest` and `highest` (a colour number, a texture).
struct TCheckedInteger {
    std::optional<std::int32_t> Value;
    QString Refusal;
};
TCheckedInteger ReadCheckedInteger(const QString& text, const QString& name, std::int32_t lowest,
                                   std::int32_t highest);

// The ranges the material dialogs accept, in SI units: every physical value finite and
// above zero, the loss factor up to 1, Poisson's ratio up to 0.5.
namespace MaterialRange {
inline constexpr TInputRange Thickness{"thickness", "m", 0, 1.0, false};
inline constexpr TInputRange Density{"density", "kg/m³", 0, 25000, false};
inline constexpr TInputRange YoungsModulus{"Young's modulus", "Pa", 0, 1.0e12, false};
inline constexpr TInputRange LossFactor{"loss factor", "", 0, 1.0, false};
inline constexpr TInputRange PoissonsRatio{"Poisson's ratio", "", 0, 0.5, true};
inline constexpr TInputRange StiffnessRatio{"ratio", "", 0, 1000, false};
inline constexpr TInputRange AnisotropicRatio{"ratio", "", 0, 1000, true};
inline constexpr TInputRange Plateau{"plateau height", "dB", 0, 100, true};
inline constexpr TInputRange ProfileSpan{"profile dimension", "m", 0, 2.0, false};
inline constexpr TInputRange ProfileWidth{"profile dimension", "m", 0, 2.0, true};
inline constexpr TInputRange AbsorberDensity{"absorber density", "kg/m³", 0, 2000, false};
} // namespace MaterialRange

// Colour numbers (red in the lowest byte) and hatch textures 0..7.
inline constexpr std::int32_t HighestColour = 0xFFFFFF;
inline constexpr std::int32_t HighestTexture = 7;
