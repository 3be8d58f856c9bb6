/*
 * Holds the program-wide evaluation standard, which starts at 0 (ISO 717).
 */
#include "engine/construction_state.h"

std::uint8_t EvaluationStandard = 0;
