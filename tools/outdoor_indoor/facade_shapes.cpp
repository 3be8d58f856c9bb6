/*
 * Gives the facade shape level difference in whole decibels from a fixed table of 10 shapes, 3
 * line-of-sight classes and 3 absorption classes. Each index is checked first, and a bad one
 * raises EngineError naming the value, so no out-of-range entry is read.
 */
#include "tools/outdoor_indoor/facade_shapes.h"

#include "tools/outdoor_indoor/outdoor_indoor_data.h"

#include "engine/engine_error.h"

#include <array>
#include <string>

namespace {

// [shape − 1][line of sight][absorption]
constexpr std::array<std::array<std::array<int, 3>, 3>, 10> Differences = {{
    {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
    {{{-1, -1, 0}, {0, 0, 0}, {0, 0, 0}}},
    {{{-1, -1, 0}, {-1, 0, 2}, {1, 1, 2}}},
    {{{0, 0, 1}, {0, 1, 3}, {2, 2, 3}}},
    {{{0, 0, 0}, {0, 0, 0}, {3, 4, 6}}},
    {{{-1, -1, 0}, {-1, 1, 3}, {0, 3, 3}}},
    {{{0, 0, 1}, {0, 2, 4}, {2, 3, 4}}},
    {{{1, 1, 2}, {1, 1, 2}, {1, 1, 2}}},
    {{{1, 1, 1}, {3, 4, 5}, {4, 4, 5}}},
    {{{3, 3, 3}, {5, 6, 7}, {6, 6, 7}}},
}};

} // namespace

int FacadeShapeLevelDifference(std::int32_t designType, std::int32_t lineOfSight, std::int32_t absorption)
{
    if (designType < FirstDesignType || designType > LastDesignType)
        throw EngineError("There is no facade shape " + std::to_string(designType) + ".");
    if (lineOfSight < 0 || lineOfSight >= ClassCount || absorption < 0 || absorption >= ClassCount)
        throw EngineError("There is no line-of-sight class " + std::to_string(lineOfSight) +
                          " or absorption class " + std::to_string(absorption) + ".");
    // Shapes are numbered from 1 and classes from 0. For example, shape 3 with line-of-sight class
    // 1 and absorption class 2 reads Differences[2][1][2], which is 2 dB.
    return Differences[static_cast<std::size_t>(designType - 1)][static_cast<std::size_t>(lineOfSight)]
                      [static_cast<std::size_t>(absorption)];
}
