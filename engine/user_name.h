#pragma once

#include <string>

// The name of the logged-on user: USER, else LOGNAME, else the account name of the
// process; "Unknown" when none is known.
std::string CurrentUserName();
