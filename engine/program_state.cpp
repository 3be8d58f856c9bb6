#include "engine/program_state.h"

ShortString<4> ProgramVersion;
int ProgramRelease = 0;

bool ShowFlanking = false;
bool UseCustomLogo = false;
bool UseUnicode = false;
std::uint8_t Language = 0;
bool ExpertMode = false;
std::uint8_t ResultRatingKind = 0;
