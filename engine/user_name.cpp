/*
 * Names the logged-on user; an unset or empty variable, or a missing or nameless account entry
 * looked up by the real user ID, passes to the next source.
 */
#include "engine/user_name.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

std::string CurrentUserName()
{
    for (const char* variable : {"USER", "LOGNAME"})
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0')
            return value;
    if (const passwd* account = getpwuid(getuid());
        account != nullptr && account->pw_name != nullptr && *account->pw_name != '\0')
        return account->pw_name;
    return "Unknown";
}
