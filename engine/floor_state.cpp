/*
 * Storage for the shown floor-covering results; they stay empty and zero until a model writes
 * them.
 */
#include "engine/floor_state.h"

std::string FloorCoverRatingLabel;
std::string CoverResonanceText;
double CoverResonanceFrequency = 0;
