#define BOOST_ASIO_NO_DEPRECATED
#define BOOST_BEAST_USE_STD_STRING_VIEW

#include "platform/engine/Log.h"
#include "platform/net/RunCatching.h"

#include <boost/asio/post.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The network threads of the socket and of the image downloader run their handlers through this: a handler that
// throws is logged and reported, and the handlers queued behind it still run.
TEST(RunCatchingTests, AThrowingHandlerIsLoggedAndTheRestStillRun) {
    engine::LogCapture log;
    engine::Log::SetQuiet(true);
    boost::asio::io_context io;
    std::vector<std::string> steps;
    boost::asio::post(io, [&] { steps.push_back("first"); });
    boost::asio::post(io, [] { throw std::runtime_error("a step broke"); });
    boost::asio::post(io, [] { throw 42; });
    boost::asio::post(io, [&] { steps.push_back("last"); });
    std::vector<std::string> failures;
    net::RunCatching(io, "Test network thread", [&](const std::string& what) { failures.push_back(what); });
    engine::Log::SetQuiet(false);

    EXPECT_THAT(steps, testing::ElementsAre("first", "last"));
    EXPECT_THAT(failures, testing::ElementsAre("a step broke", "unknown exception"));
    EXPECT_TRUE(log.Contains("Test network thread")) << log.All();
    EXPECT_TRUE(log.Contains("a step broke"));
}

} // namespace
