/*
 * Checks which addresses ParseUrl accepts and how it splits them, and how UrlForLog masks
 * credentials.
 */
#include "platform/net/Url.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Url, ParsesOnlyPlainWebAddresses) {
    // The fragment is dropped from the target, and the host keeps its capitals.
    auto u = ParseUrl("https://Example.com:8443/a/b?x=1#frag");
    ASSERT_TRUE(u);
    EXPECT_EQ(u->scheme, "https");
    EXPECT_EQ(u->host, "Example.com");
    EXPECT_EQ(u->port, 8443);
    EXPECT_EQ(u->target, "/a/b?x=1");
    auto v6 = ParseUrl("http://[::1]:9/");
    ASSERT_TRUE(v6);
    EXPECT_TRUE(v6->HostIsLoopbackLiteral());
    // Any 127.x.x.x address counts as loopback, but a host name that merely begins with one does
    // not.
    EXPECT_TRUE(ParseUrl("http://127.1.2.3")->HostIsLoopbackLiteral());
    EXPECT_FALSE(ParseUrl("http://localhost/")->HostIsLoopbackLiteral()) << "a name could resolve anywhere";
    EXPECT_FALSE(ParseUrl("http://127.0.0.1.evil.com/")->HostIsLoopbackLiteral());
    // User info, port 0, ports above 65535, and spaces or line breaks are all refused.
    for (const char* bad : {"", "example.com", "ftp://x/", "http://", "http://u:p@host/", "http://host:0/",
                            "http://host:70000/", "http://ho st/", "http://host/\r\nX: y", "http://[::1/"}) {
        EXPECT_FALSE(ParseUrl(bad)) << bad;
    }
}

TEST(Url, LogLinesHideCredentials) {
    EXPECT_EQ(UrlForLog("https://h/p.json?auth=SECRET&print=silent"), "https://h/p.json?auth=***&print=silent");
    // Parameter names match regardless of case, and the fragment survives the masking.
    EXPECT_EQ(UrlForLog("https://h/?a=1&ACCESS_TOKEN=SECRET#f"), "https://h/?a=1&ACCESS_TOKEN=***#f");
    EXPECT_EQ(UrlForLog("https://h/path"), "https://h/path");
    // Only the whole name counts, so "authx" is left alone.
    EXPECT_EQ(UrlForLog("https://h/?authx=1"), "https://h/?authx=1");
}

}  // namespace
}  // namespace platform
