/*
 * Builds and throws the EngineError messages that the rating guards raise, each naming the rating
 * that failed.
 */
#include "engine/rating_checks.h"

#include "engine/engine_error.h"

#include <charconv>
#include <string>

void ThrowNonFiniteBand(std::string_view rating, double centre)
{
    // Thirty-two characters are more than the shortest general form of any double needs, so
    // written.ptr marks the end of the text.
    char band[32];
    const auto written = std::to_chars(band, band + sizeof band, centre, std::chars_format::general);
    throw EngineError("Cannot rate " + std::string(rating) + ": the value at " +
                      std::string(band, written.ptr) + " Hz is not a finite number.");
}

void ThrowNotFinite(std::string_view rating, std::string_view what)
{
    throw EngineError("Cannot rate " + std::string(rating) + ": " + std::string(what) +
                      " is not a finite number.");
}

void ThrowOutOfRange(std::string_view rating)
{
    throw EngineError("Cannot rate " + std::string(rating) +
                      ": the band values lie outside the range that can be rated.");
}

void ThrowBadRangeType(std::string_view rating, int rangeType)
{
    // The range number is printed as passed, negative values included, so the message shows
    // exactly what the caller gave.
    throw EngineError("Cannot rate " + std::string(rating) + ": unknown frequency range " +
                      std::to_string(rangeType) + ".");
}
