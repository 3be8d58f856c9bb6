#pragma once

// Areas and volumes are typed as arithmetic expressions ("2*5", "3.2*2.7-1.5").

#include <optional>
#include <string>
#include <string_view>

struct TTypedValue {
    std::optional<double> Value; // empty when refused
    std::string Message;         // why it was refused
};

// Evaluates `text` with its first comma taken as the decimal point. An empty text gives
// `emptyValue` without a message; an expression the parser rejects gives the parser's
// message; a value that is not finite, or below `smallest` (or not above it when
// `smallestAllowed` is false), is refused naming `what`.
TTypedValue EvaluateTypedExpression(std::string_view text, double emptyValue, double smallest,
                                    bool smallestAllowed, std::string_view what);

// An element area (m² as typed): empty gives 1, 0 is allowed (the element takes no part).
TTypedValue EvaluateAreaExpression(std::string_view text);
// A room volume (as typed): empty gives 1, it must be greater than 0.
TTypedValue EvaluateVolumeExpression(std::string_view text);
