#include <gtest/gtest.h>

#include "base/web_address.h"

TEST(Web_address, OnlyPlainHttpAndHttpsAddresses) {
    const struct {
        const char* address;
        bool ok;
    } cases[] = {
        {"http://example.org/page.html", true},
        {"HTTPS://example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"http://", false},
        {"http:///path", false},
        {"http://example.org/a b", false},
        {"http://example.org/\nx", false},
        {"", false},
        {"example.org", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Is_web_address(c.address), c.ok) << c.address;
}
