#include "platform/engine/Log.h"
#include "platform/services/DesktopWebView.h"
#include "platform/services/FakeWebView.h"
#include "platform/services/WebAddress.h"
#include "tests/platform/store/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using services::WebAddressProblem;
using testing::ElementsAre;

TEST(WebAddressTests, OnlyHttpAndHttpsAddressesWithAHostPass) {
    struct Case {
        std::string address;
        const char* problem; // a part of the reason, or null when it passes
    };
    const Case cases[] = {
        {"https://game.example.com/forgot-password", nullptr},
        {"HTTP://game.example.com:8080/a?b=c#d", nullptr},
        {"https://user:secret@game.example.com/", nullptr},
        {"https://x/?next=$(touch%20p);`id`|&", nullptr}, // odd but printable: passed on as one argument
        {"file:///etc/passwd", "scheme 'file'"},
        {"javascript:alert(1)", "scheme 'javascript'"},
        {"ftp://game.example.com/", "scheme 'ftp'"},
        {"-https://game.example.com/", "starts with '-'"},
        {"--help", "starts with '-'"},
        {"https://game.example.com/a b", "blank or a control character"},
        {"https://game.example.com/\n", "blank or a control character"},
        {std::string("https://game.example.com/\0x", 26), "blank or a control character"},
        {"https:/game.example.com", "no host"},
        {"https://", "no host"},
        {"https:///path", "no host"},
        {"game.example.com", "no scheme"},
        {"1http://x", "no scheme"},
        {"", "empty"},
        {"https://x/" + std::string(9000, 'a'), "longer than"},
    };
    for (const Case& c : cases) {
        auto problem = WebAddressProblem(c.address);
        if (c.problem == nullptr) {
            EXPECT_FALSE(problem.has_value()) << c.address << ": " << problem.value_or("");
        } else {
            ASSERT_TRUE(problem.has_value()) << c.address;
            EXPECT_THAT(*problem, testing::HasSubstr(c.problem)) << c.address;
            EXPECT_THAT(*problem, testing::Not(testing::HasSubstr("example.com"))); // never quotes the address
        }
    }
    EXPECT_EQ(services::WebAddressHost("https://user:secret@game.example.com:443/a"), "game.example.com:443");
}

class DesktopWebViewTests : public testing::Test {
protected:
    storetest::TempFolder folder;
    std::string opener = folder.File("opener.sh");
    std::string output = folder.File("opened.txt");
    engine::LogCapture log;

    DesktopWebViewTests() {
        // Stands in for xdg-open: writes each argument it got on a line of its own.
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > " << output << ".part && mv " << output
                              << ".part " << output << "\n";
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        engine::Log::SetQuiet(true);
    }
    ~DesktopWebViewTests() override { engine::Log::SetQuiet(false); }

    // The opener runs on its own; this waits for what it wrote.
    std::string Opened() {
        for (int i = 0; i < 1000 && !std::filesystem::exists(output); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ifstream in(output);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(DesktopWebViewTests, AShownPageGoesToTheBrowserAsOneArgumentOnce) {
    services::DesktopWebView view(opener);
    auto page = view.Create({0, 0, 1728, 1080});
    // Shell syntax in an address means nothing: no shell ever reads it.
    const std::string safe = "https://game.example.com/reset?next=$(touch%20p);`id`|&";
    ASSERT_TRUE(page->Load(safe));
    EXPECT_FALSE(std::filesystem::exists(output)); // loaded but not shown yet
    EXPECT_TRUE(page->Show({true, services::ScreenEdge::Bottom, 0.3f}));
    EXPECT_EQ(Opened(), "1\n" + safe + "\n");
    EXPECT_TRUE(page->Visible());
    std::filesystem::remove(output);
    EXPECT_TRUE(page->Show());
    page->Hide();
    EXPECT_FALSE(page->Visible());
    EXPECT_FALSE(std::filesystem::exists(output));
    EXPECT_EQ(log.Count("opened a page of game.example.com"), 1u);
    EXPECT_FALSE(log.Contains("reset?next")); // the address itself stays out of the log
}

TEST_F(DesktopWebViewTests, OtherSchemesAndOptionLikeAddressesAreRefusedAndNothingStarts) {
    services::DesktopWebView view(opener);
    auto page = view.Create({});
    page->Show();
    for (const char* address : {"file:///etc/passwd", "-https://game.example.com/", "javascript:alert(1)"}) {
        EXPECT_FALSE(page->Load(address)) << address;
    }
    EXPECT_EQ(page->Address(), "");
    EXPECT_EQ(log.Count("WebView: refused to load an address"), 3u);
    ASSERT_TRUE(page->Load("http://game.example.com/ok"));
    EXPECT_EQ(Opened(), "1\nhttp://game.example.com/ok\n"); // the first thing the opener ever saw
}

// A browser the opener starts may outlive the connection: it must hold none of the game's descriptors, such as
// its socket (Asio's are not closed on exec) or a file opened without close-on-exec. They sit at numbers of
// their own here, clear of those the opener's shell uses itself.
TEST_F(DesktopWebViewTests, TheOpenerInheritsNoDescriptorOfTheGame) {
    int file = ::open("/dev/null", O_RDONLY);
    int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(file, 0);
    ASSERT_GE(socket, 0);
    ASSERT_EQ(::dup2(file, 200), 200);
    ASSERT_EQ(::dup2(socket, 201), 201);
    std::ofstream script(opener);
    script << "#!/bin/sh\n{\n";
    for (int fd : {200, 201}) {
        script << "  [ -e /proc/$$/fd/" << fd << " ] && echo inherited " << fd << "\n";
    }
    script << "  echo checked\n} > " << output << ".part\nmv " << output << ".part " << output << "\n";
    script.close();

    services::DesktopWebView view(opener);
    auto page = view.Create({});
    ASSERT_TRUE(page->Load("https://game.example.com/"));
    EXPECT_TRUE(page->Show());
    EXPECT_EQ(Opened(), "checked\n");
    for (int fd : {file, socket, 200, 201}) {
        ::close(fd);
    }
}

TEST_F(DesktopWebViewTests, AMissingOpenerIsLoggedAndShowFails) {
    services::DesktopWebView view("casino-no-such-opener");
    auto page = view.Create({});
    ASSERT_TRUE(page->Load("https://game.example.com/"));
    EXPECT_FALSE(page->Show());
    EXPECT_TRUE(log.Contains("cannot start casino-no-such-opener"));
}

TEST(FakeWebViewTests, RecordsEveryPageFromCreationToDestruction) {
    engine::Log::SetQuiet(true);
    services::FakeWebView view;
    auto page = view.Create({0, 0, 1728, 1080});
    page->Load("https://game.example.com/phone");
    page->Show({true, services::ScreenEdge::Bottom, 0.5f});
    page->Load("file:///etc/passwd");
    page->Hide();
    page.reset();
    engine::Log::SetQuiet(false);
    EXPECT_THAT(view.PageCalls(), ElementsAre("create 0 0 1728 1080", "show https://game.example.com/phone fade",
                                              "refuse: the scheme 'file' is not http or https", "hide", "destroy"));
    EXPECT_THAT(view.calls, ElementsAre("create 0 0 1728 1080"));
}

} // namespace
