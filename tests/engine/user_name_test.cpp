/*
 * Checks that CurrentUserName prefers USER, falls back to LOGNAME, and then gives some non-empty
 * account name. SavedVariable restores both variables when the test ends, so later tests see the
 * environment they started with.
 */
#include "engine/user_name.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

class SavedVariable {
  public:
    explicit SavedVariable(const char* name) : name_(name)
    {
        if (const char* value = std::getenv(name))
            value_ = value;
    }
    ~SavedVariable()
    {
        if (value_)
            setenv(name_, value_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> value_;
};

} // namespace

TEST(CurrentUserName, TakesUserThenLognameThenTheAccount)
{
    SavedVariable user("USER"), logname("LOGNAME");
    setenv("USER", "jsmith", 1);
    setenv("LOGNAME", "other", 1);
    EXPECT_EQ(CurrentUserName(), "jsmith");
    unsetenv("USER");
    EXPECT_EQ(CurrentUserName(), "other");
    // An empty USER is passed over like a missing one, so with LOGNAME also gone the name has to
    // come from elsewhere.
    setenv("USER", "", 1);
    unsetenv("LOGNAME");
    EXPECT_FALSE(CurrentUserName().empty()); // the account name, or "Unknown"
}
