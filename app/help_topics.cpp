/*
 * Lists the help pages shipped with the program and maps a window's topic number to its page. A
 * number with no page, or a negative one, falls back to the contents, which is the first entry.
 */
#include "app/help_topics.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<HelpPage, 8> Pages = {{
    {"index.html", "Contents", HelpContentsTopic},
    {"construction-types.html", "Construction types", -1},
    {"material-properties.html", "Material properties", 125}, // the layer material dialog
    {"connections.html", "Connection types", 152},            // the frame pages' help button
    {"ratings.html", "Ratings", -1},
    {"composite-calculator.html", "Composite TL calculator", 5},
    {"materials-editor.html", "Materials editor", 620},
    {"project-files.html", "Project files", -1},
}};

} // namespace

std::span<const HelpPage> HelpPages()
{
    return Pages;
}

const HelpPage& HelpPageOfTopic(int topic)
{
    const auto found =
        std::find_if(Pages.begin(), Pages.end(), [topic](const HelpPage& page) { return page.Topic == topic; });
    // Negative topics always give the contents. Without the topic >= 0 check, -1 would find
    // "construction-types.html", the first page marked -1. With it, for example, 620 opens the
    // materials editor page and 7 opens the contents.
    return topic >= 0 && found != Pages.end() ? *found : Pages.front();
}
