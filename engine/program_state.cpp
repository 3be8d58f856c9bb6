#include "engine/program_state.h"

bool ShowFlanking = false;
bool UseCustomLogo = false;
bool UseUnicode = false;
std::uint8_t Language = 0;
bool ExpertMode = false;
