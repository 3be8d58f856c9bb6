#pragma once

// The pages of the help shipped with the program, and the topic numbers by which the
// windows open them.

#include <span>
#include <string_view>

struct HelpPage {
    std::string_view File;  // in the help folder
    std::string_view Title; // as the list of topics shows it
    int Topic;              // the number a window passes; -1 when only the list leads there
};

inline constexpr int HelpContentsTopic = 0;

// Every page, the contents first.
std::span<const HelpPage> HelpPages();

// The page of a topic number; a number without a page of its own opens the contents.
const HelpPage& HelpPageOfTopic(int topic);
