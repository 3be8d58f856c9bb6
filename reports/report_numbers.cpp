/*
 * Keeps the engine's shown formats within what a report column holds. Values beyond 1e15 print as
 * "-", and other values go to ShownGeneral or ShownFixed with "-" as their fallback text.
 */
#include "reports/report_numbers.h"

#include "engine/user_numbers.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double LargestPrintable = 1e15;

} // namespace

int ReportRound(double value)
{
    if (!std::isfinite(value))
        return 0;
    // The clamp to ±1e9 keeps the cast inside int's range. nearbyint follows the current rounding
    // mode, so under the default mode 2.5 gives 2.
    return static_cast<int>(std::nearbyint(std::clamp(value, -1e9, 1e9)));
}

std::string ReportGeneral(double value, int precision, char separator)
{
    return std::abs(value) > LargestPrintable ? "-" : ShownGeneral(value, precision, separator, "-");
}

std::string ReportFixed(double value, int precision, int decimals, char separator)
{
    return std::abs(value) > LargestPrintable ? "-" : ShownFixed(value, precision, decimals, separator, "-");
}
