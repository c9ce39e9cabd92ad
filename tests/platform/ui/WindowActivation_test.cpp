// Bringing a top-level window to the front by its title: only a shown
// window whose title is exactly the one asked for (case and all, over its
// first 99 characters) is found.

#include "platform/ui/Window.h"
#include "platform/ui/WindowActivation.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class TitledWindow : public platform::Window {
public:
    explicit TitledWindow(const std::string& title, bool shown = true)
    {
        createPlainWindow(nullptr, true);
        setText(title);
        if (shown)
            show();
    }
};

TEST(WindowActivation, OnlyAShownWindowWithExactlyThatTitleIsFound)
{
    platform::ensureGuiApplication();
    const std::string longTitle = std::string(99, 'T') + "-and-more";
    TitledWindow tour("HXTOUR");
    TitledWindow hidden("HIDDEN", false);
    TitledWindow longOne(longTitle);
    uitest::processEvents(20);
    EXPECT_TRUE(platform::activateWindowByTitle("HXTOUR"));
    for (const char* other : {"hxtour", "HXTOUR ", "HXTOU", "HIDDEN", ""})
        EXPECT_FALSE(platform::activateWindowByTitle(other)) << other;
    // Titles are read up to 99 characters.
    EXPECT_TRUE(platform::activateWindowByTitle(std::string(99, 'T')));
    EXPECT_TRUE(platform::activateWindowByTitle(std::string(99, 'T') + "-other"));
}

} // namespace
