// The same Beast and Asio configuration as platform/net, so the inline code both compile is the same.
#define BOOST_ASIO_NO_DEPRECATED
#define BOOST_BEAST_USE_STD_STRING_VIEW

#include "core/session/AvatarImages.h"
#include "core/session/NetworkHub.h"
#include "core/session/SessionState.h"
#include "platform/engine/Engine.h"
#include "platform/net/ImageDownloader.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "tests/core/support/CoreTestKit.h"
#include "tests/support/PictureServer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using core::NetworkHub;

// Names its fallback differently from its one built-in picture, so seeing "avatar_default" shows
// that the fallback was chosen and not picture 0.
class DefaultOnly : public core::AvatarImages {
public:
    std::size_t BuiltInCount() const override { return 1; }
    std::string BuiltIn(std::size_t) const override { return "avatar_0"; }
    std::string DefaultAvatar() const override { return "avatar_default"; }
};

// NetworkHub.LoadImage with no downloader installed: the web road through the engine's picture downloader,
// against a local server. Headless there is no decoder; the tests that need sprites install their own.
class WebAvatarTests : public testing::Test, public coretest::SessionFixture {
protected:
    // The driver lives in a base class and is therefore ready before this member is initialised.
    // Starting from "old" lets a test tell an untouched image from a changed one.
    WebAvatarTests() : image(driver.GetEngine().CreateRoot("Avatar").AddComponent<ui::Image>("old")) {
        NetworkHub::SetAvatarImages(&avatars);
    }
    // NetworkHub holds a plain pointer to the avatars member, so it is reset before that member is
    // destroyed.
    ~WebAvatarTests() override { NetworkHub::SetAvatarImages(nullptr); }

    net::ImageDownloader& Pictures() { return driver.GetEngine().Service<net::ImageDownloader>(); }

    // Starts the load on `host` and runs frames until the download has been handed over; the settle time of
    // 0.2 s begins in that frame.
    engine::RoutineHandle Load(engine::Component& host, const std::string& reference, bool store) {
        // The routine belongs to host while it writes to image, so a test can let one outlive the
        // other.
        engine::RoutineHandle handle = host.StartRoutine(NetworkHub::LoadImage(image, reference, store));
        EXPECT_TRUE(coretest::TickUntil(driver, [this] { return Pictures().Pending() == 0; })) << reference;
        return handle;
    }
    void Load(const std::string& reference, bool store) { Load(image, reference, store); }

    // Makes a sprite of the bytes "png" only, named after the address, as a renderer's decoder would.
    void InstallDecoder() {
        Pictures().SetDecoder([](const std::string& url, const std::vector<uint8_t>& bytes) {
            std::optional<ui::Sprite> sprite;
            // Other bytes give an empty optional, so an answer with status 200 can still end as a
            // failed picture.
            if (std::string(bytes.begin(), bytes.end()) == "png") {
                sprite = ui::Sprite{"web:" + url, {48, 32}};
            }
            return sprite;
        });
    }

    DefaultOnly avatars;
    ui::Image& image;
    nettest::PictureServer server;
};

TEST_F(WebAvatarTests, AnHttpAvatarIsAskedForAndWithoutADecoderTheDefaultShowsAfterTheSettleTime) {
    server.Set("/avatars/7.png?v=2", {200, "png"});
    Load(server.Url("/avatars/7.png?v=2"), true);
    ASSERT_EQ(server.Seen().size(), 1u);
    EXPECT_EQ(server.Seen()[0].target, "/avatars/7.png?v=2");
    // The download is done but the settle time is not over, so the old sprite is still showing.
    // The 0.25 s below goes past the 0.2 s.
    EXPECT_EQ(image.SpriteName(), "old");

    driver.Advance(0.25);
    EXPECT_EQ(image.SpriteName(), "avatar_default");
    // Storing was requested, yet the default picture is not kept as the user's avatar.
    EXPECT_EQ(core::SessionState::AvatarSprite, "");
}

TEST_F(WebAvatarTests, AFailedDownloadShowsTheDefaultAndStoresNothing) {
    InstallDecoder();
    server.Set("/page.html", {200, "<html></html>"});
    // Five ways to fail: a path the server does not know, a page the decoder refuses, a local port
    // with no picture server, a scheme other than http, and an empty reference.
    for (const std::string& reference :
         {server.Url("/missing.png"), server.Url("/page.html"), std::string("http://127.0.0.1:1/a.png"),
          std::string("file:///etc/passwd"), std::string()}) {
        // Resets the sprite on each pass; otherwise the default left by the previous reference
        // would satisfy the check.
        image.SetSprite("old");
        Load(reference, true);
        driver.Advance(0.25);
        EXPECT_EQ(image.SpriteName(), "avatar_default") << reference;
        EXPECT_EQ(core::SessionState::AvatarSprite, "") << reference;
    }
    EXPECT_TRUE(log.Contains("Avatar download failed: the server answered 404"));
}

TEST_F(WebAvatarTests, WithADecoderTheSpriteIsShownAndStoredOnlyWhenAsked) {
    InstallDecoder();
    server.Set("/a.png", {200, "png"});
    server.Set("/b.png", {200, "png"});
    Load(server.Url("/a.png"), true);
    EXPECT_EQ(image.SpriteName(), "old");
    driver.Advance(0.25);
    EXPECT_EQ(image.SpriteName(), "web:" + server.Url("/a.png"));
    EXPECT_EQ(core::SessionState::AvatarSprite, "web:" + server.Url("/a.png"));

    // Loads without storing: the image moves on to the second picture while AvatarSprite keeps the
    // first.
    Load(server.Url("/b.png"), false);
    driver.Advance(0.25);
    EXPECT_EQ(image.SpriteName(), "web:" + server.Url("/b.png"));
    EXPECT_EQ(core::SessionState::AvatarSprite, "web:" + server.Url("/a.png"));
}

TEST_F(WebAvatarTests, AnImageDestroyedDuringTheDownloadEndsTheLoadOfAnotherHost) {
    InstallDecoder();
    server.Set("/a.png", {200, "png"});
    ui::Image& host = driver.GetEngine().CreateRoot("Host").AddComponent<ui::Image>();
    // The host sits on its own root node, so destroying the image's node does not stop the
    // routine; the load itself has to notice that its target is gone.
    engine::RoutineHandle handle = host.StartRoutine(NetworkHub::LoadImage(image, server.Url("/a.png"), true));
    // Takes effect at once, before the waiting loop runs any frame. The image reference must not
    // be used after this.
    engine::DestroyImmediate(image.GetNode());
    ASSERT_TRUE(coretest::TickUntil(driver, [this] { return Pictures().Pending() == 0; }));
    driver.Advance(0.25);
    // The routine has to finish, not just skip the write, and nothing may be stored even though
    // the picture arrived.
    EXPECT_FALSE(host.IsRunning(handle));
    EXPECT_EQ(core::SessionState::AvatarSprite, "");
}

} // namespace
