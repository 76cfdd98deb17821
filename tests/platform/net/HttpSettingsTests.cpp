/*
 * Checks the user agent and proxy settings, which are shared by the whole process, so both tests
 * leave them as they should be for the next one.
 */
#include "platform/net/HttpSettings.h"

#include <gtest/gtest.h>

namespace {

TEST(HttpSettingsTests, DefaultUserAgentIsCapturedOnceAndNeverGrows) {
    const std::string before = net::HttpSettings::UserAgent();
    const std::string& captured = net::HttpSettings::DefaultUserAgent();
    // Twice, because a default that followed the current value would carry the suffix two times
    // after the second round.
    for (int i = 0; i < 2; ++i)
        net::HttpSettings::SetUserAgent(net::HttpSettings::DefaultUserAgent() + " Client/1.0.0");
    EXPECT_EQ(net::HttpSettings::DefaultUserAgent(), captured);
    EXPECT_EQ(net::HttpSettings::UserAgent(), captured + " Client/1.0.0");
    net::HttpSettings::SetUserAgent(before);
}

TEST(HttpSettingsTests, ProxyIsSetAndCleared) {
    EXPECT_FALSE(net::HttpSettings::Proxy());
    net::HttpSettings::SetProxy(net::ProxySettings{"proxy.local", 3128, "u", "p"});
    auto proxy = net::HttpSettings::Proxy();
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->host, "proxy.local");
    EXPECT_EQ(proxy->port, 3128);
    EXPECT_EQ(proxy->user, "u");
    // An empty optional means no proxy, the same state the test expects at its start.
    net::HttpSettings::SetProxy(std::nullopt);
    EXPECT_FALSE(net::HttpSettings::Proxy());
}

} // namespace
