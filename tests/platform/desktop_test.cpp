/*
 * Checks which strings count as web addresses: http or https in either letter case, with something
 * after the slashes, no leading blanks and no line break. Other schemes and empty text are
 * refused.
 */
#include "platform/system/desktop.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Desktop, OpensOnlyWholeWebAddresses) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/news", true}, {"HTTP://example.com/a?b=1", true}, {"http://", false},
        {"file:///etc/passwd", false},      {"javascript:alert(1)", false},     {"mailto:a@b.c", false},
        {"  https://a.b", false},           {"https://a.b/\nfile:///x", false}, {"", false},
    };
    for (const auto& [url, allowed] : cases) EXPECT_EQ(IsWebAddress(url), allowed) << url;
}

}  // namespace
}  // namespace platform
