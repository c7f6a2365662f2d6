// Which addresses may be handed to the desktop's browser. Nothing here
// starts a browser: only refused addresses reach OpenUrl.
#include <string>

#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "platform/PlatformInternal.h"

namespace {

TEST(PlatformProcess, OnlyWebAddressesMayBeOpened) {
    struct Case {
        std::string url;
        bool openable;
    };
    const Case cases[] = {
        {"http://example.com", true},
        {"https://example.com/path?q=1&r=2#frag", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"HtTp://a", true},
        {"http://", false},
        {"https://", false},
        {"", false},
        {"http:/example.com", false},
        {"httpx://example.com", false},
        {" http://example.com", false},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"/usr/bin/xterm", false},
        {"-e http://example.com", false},
        {"game.exe", false},
        {"http://example.com/a b", false},
        {"http://example.com/\nrm", false},
        {std::string("http://example.com/\0x", 21), false},
        {"http://example.com/\x7f", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::IsOpenableUrl(c.url), c.openable) << c.url;
        if (!c.openable) {
            EXPECT_FALSE(platform::OpenUrl(c.url)) << c.url;
        }
    }
}

}  // namespace
