/*
 * Defines the global Language byte, initialised to zero.
 */
#include "engine/program_state.h"

std::uint8_t Language = 0;
