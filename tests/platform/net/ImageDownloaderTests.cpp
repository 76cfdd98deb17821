// The same Beast and Asio configuration as platform/net, so the inline code both compile is the same.
#define BOOST_ASIO_NO_DEPRECATED
#define BOOST_BEAST_USE_STD_STRING_VIEW

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/net/HttpSettings.h"
#include "platform/net/ImageDownloader.h"
#include "platform/net/TlsTrust.h"
#include "platform/render/SdlRenderer.h"
#include "platform/testing/TestDriver.h"
#include "platform/ui/Sprites.h"
#include "tests/support/ConnectProxy.h"
#include "tests/support/PictureServer.h"
#include "tests/support/TestCertificates.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

namespace {

using nettest::PictureServer;
using testing::HasSubstr;

std::string PngBytes(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 10, 120, 230, 255));
    std::string path = testing::TempDir() + "/downloaded-picture.png";
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class ImageDownloaderTests : public testing::Test {
protected:
    void TearDown() override { net::TlsTrust::ClearAdded(); }

    net::ImageDownloader& Downloader() { return driver.GetEngine().Service<net::ImageDownloader>(); }

    // Runs frames until every download has been handed over (or ten seconds have passed).
    void Settle() {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Downloader().Pending() > 0 && std::chrono::steady_clock::now() < until) {
            driver.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // One download, waited for; fails the test unless the callback ran exactly once, on this thread.
    net::DownloadedImage Download(const std::string& url, net::ImageDownloadOptions options = {}) {
        std::vector<net::DownloadedImage> results;
        std::thread::id caller;
        Downloader().Fetch(
            url,
            [&](const net::DownloadedImage& image) {
                results.push_back(image);
                caller = std::this_thread::get_id();
            },
            options);
        Settle();
        EXPECT_EQ(results.size(), 1u) << url;
        EXPECT_EQ(caller, std::this_thread::get_id());
        return results.empty() ? net::DownloadedImage{} : results.front();
    }

    net::DownloadedImage DownloadThrough(net::ProxySettings proxy, const std::string& url) {
        net::HttpSettings::SetProxy(std::move(proxy));
        net::DownloadedImage image = Download(url);
        net::HttpSettings::SetProxy(std::nullopt);
        return image;
    }

    engine::TestDriver driver;
};

TEST_F(ImageDownloaderTests, FetchesAPictureOverHttpWithTheUserAgent) {
    PictureServer server;
    server.Set("/avatars/7.png?v=2", {200, "picture bytes"});
    net::DownloadedImage image = Download(server.Url("/avatars/7.png?v=2"));

    ASSERT_TRUE(image.Ok()) << image.error;
    EXPECT_EQ(std::string(image.bytes.begin(), image.bytes.end()), "picture bytes");
    EXPECT_EQ(image.finalUrl, server.Url("/avatars/7.png?v=2"));
    EXPECT_FALSE(image.sprite); // no renderer, no decoder: the bytes only
    ASSERT_EQ(server.Seen().size(), 1u);
    EXPECT_EQ(server.Seen()[0].userAgent, net::HttpSettings::UserAgent());
    EXPECT_EQ(server.Seen()[0].host, "127.0.0.1:" + std::to_string(server.Port()));
}

TEST_F(ImageDownloaderTests, HttpsChecksTheChainAndTheHostName) {
    net::TlsTrust::AddCertificateAuthorityPem(testsupport::TestCaPem());
    PictureServer good(true);
    good.Set("/a.png", {200, "secure"});
    net::DownloadedImage image = Download(good.Url("/a.png", "localhost"));
    ASSERT_TRUE(image.Ok()) << image.error;
    EXPECT_EQ(image.bytes.size(), 6u);

    PictureServer otherHost(true, testsupport::ServerCertificate::OtherHost);
    otherHost.Set("/a.png", {200, "secure"});
    EXPECT_THAT(Download(otherHost.Url("/a.png", "localhost")).error,
                HasSubstr("the certificate is not for localhost"));
    EXPECT_TRUE(otherHost.Seen().empty());

    PictureServer subjectOnly(true, testsupport::ServerCertificate::LocalhostInSubjectOnly);
    subjectOnly.Set("/a.png", {200, "secure"});
    EXPECT_THAT(Download(subjectOnly.Url("/a.png", "localhost")).error,
                HasSubstr("the certificate is not for localhost"));
    EXPECT_TRUE(subjectOnly.Seen().empty());

    net::TlsTrust::ClearAdded();
    EXPECT_THAT(Download(good.Url("/a.png", "localhost")).error, HasSubstr("certificate verify failed"));
}

TEST_F(ImageDownloaderTests, AddressesOtherThanHttpAreRefusedBeforeAnythingIsSent) {
    for (const char* url : {"file:///etc/passwd", "FILE:///etc/passwd", "ftp://127.0.0.1/a.png",
                            "data:image/png;base64,iVBORw0KGgo=", "javascript:alert(1)", "/relative/a.png", "",
                            "http://user:secret@127.0.0.1/a.png", "http://127.0.0.1/a b.png", "http:/a.png"}) {
        net::DownloadedImage image = Download(url);
        EXPECT_FALSE(image.Ok()) << url;
        EXPECT_TRUE(image.bytes.empty()) << url;
    }
    EXPECT_THAT(Download("file:///etc/passwd").error, HasSubstr("not an http or https address"));
}

TEST_F(ImageDownloaderTests, ABodyOverTheLimitFailsWhetherItsLengthIsSaidOrNot) {
    PictureServer server;
    std::string big(5000, 'x');
    server.Set("/sized.png", {200, big});
    server.Set("/chunked.png", {200, big, {}, true});
    server.Set("/small.png", {200, "tiny", {}, true});
    net::ImageDownloadOptions options;
    options.maxBytes = 4096;
    for (const char* target : {"/sized.png", "/chunked.png"}) {
        net::DownloadedImage image = Download(server.Url(target), options);
        EXPECT_THAT(image.error, HasSubstr("larger than 4096 bytes")) << target;
        EXPECT_TRUE(image.bytes.empty());
    }
    EXPECT_TRUE(Download(server.Url("/small.png"), options).Ok());
}

TEST_F(ImageDownloaderTests, RedirectsAreFollowedUpToTheLimitAndOnlyToHttp) {
    PictureServer server;
    PictureServer secure(true);
    net::TlsTrust::AddCertificateAuthorityPem(testsupport::TestCaPem());
    server.Set("/one", {302, "", "/folder/two"});
    server.Set("/folder/two", {301, "", "three?size=big"});               // relative to the folder
    server.Set("/folder/three?size=big", {307, "", secure.Url("/four")}); // to another server, over https
    secure.Set("/four", {200, "arrived"});
    net::DownloadedImage image = Download(server.Url("/one"));
    ASSERT_TRUE(image.Ok()) << image.error;
    EXPECT_EQ(std::string(image.bytes.begin(), image.bytes.end()), "arrived");
    EXPECT_EQ(image.url, server.Url("/one"));
    EXPECT_EQ(image.finalUrl, secure.Url("/four"));

    server.Set("/loop", {302, "", "/loop"});
    EXPECT_THAT(Download(server.Url("/loop")).error, HasSubstr("more than 3 redirects"));
    EXPECT_EQ(server.Seen().size(), 3u + 4u); // the chain above, then the first try and three redirects

    server.Set("/sneaky", {302, "", "file:///etc/passwd"});
    server.Set("/nowhere", {302, ""});
    EXPECT_THAT(Download(server.Url("/sneaky")).error, HasSubstr("the protocol is file"));
    EXPECT_THAT(Download(server.Url("/nowhere")).error, HasSubstr("redirect without a Location"));
}

TEST_F(ImageDownloaderTests, ARedirectFromHttpsToHttpIsRefusedBeforeAnythingIsSentInTheClear) {
    PictureServer plain;
    PictureServer secure(true);
    net::TlsTrust::AddCertificateAuthorityPem(testsupport::TestCaPem());
    plain.Set("/a.png", {200, "in the clear"});
    secure.Set("/down", {302, "", plain.Url("/a.png")});
    secure.Set("/shouted", {301, "", "HTTP://127.0.0.1:" + std::to_string(plain.Port()) + "/a.png"});
    for (const char* target : {"/down", "/shouted"}) {
        net::DownloadedImage image = Download(secure.Url(target));
        EXPECT_THAT(image.error, HasSubstr("refused a redirect from https to http")) << target;
        EXPECT_TRUE(image.bytes.empty());
    }
    EXPECT_TRUE(plain.Seen().empty());
}

TEST_F(ImageDownloaderTests, ErrorStatusesAndASilentServerEndInAnError) {
    PictureServer server;
    server.Set("/silent.png", {200, "", {}, false, true});
    EXPECT_THAT(Download(server.Url("/missing.png")).error, HasSubstr("404"));
    net::ImageDownloadOptions options;
    options.timeout = std::chrono::milliseconds(200);
    EXPECT_THAT(Download(server.Url("/silent.png"), options).error, HasSubstr("timed out"));
    EXPECT_THAT(Download("http://127.0.0.1:1/a.png").error, HasSubstr("connection refused"));
}

TEST_F(ImageDownloaderTests, ACallbackBoundToAnOwnerIsDroppedOnceTheOwnerIsDestroyed) {
    PictureServer server;
    server.Set("/a.png", {200, "bytes"});
    engine::Node& avatar = driver.GetEngine().CreateRoot("Avatar");
    bool called = false;
    Downloader().Fetch(server.Url("/a.png"), avatar, [&](const net::DownloadedImage&) { called = true; });
    engine::DestroyImmediate(avatar);
    Settle();
    EXPECT_EQ(Downloader().Pending(), 0u);
    EXPECT_FALSE(called);
}

TEST_F(ImageDownloaderTests, AnEngineThatEndsAbandonsItsDownloadsInFlight) {
    PictureServer server;
    server.Set("/silent.png", {200, "", {}, false, true});
    bool called = false;
    {
        engine::TestDriver local;
        local.GetEngine().Service<net::ImageDownloader>().Fetch(server.Url("/silent.png"),
                                                                [&](const net::DownloadedImage&) { called = true; });
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (server.Seen().empty() && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_EQ(server.Seen().size(), 1u);
    }
    EXPECT_FALSE(called);
}

TEST_F(ImageDownloaderTests, TheProxyOfTheSettingsCarriesTheDownloadUnlessItsSettingsAreUnusable) {
    testsupport::ConnectProxy proxy("khach", "mật-khẩu");
    PictureServer server;
    server.Set("/a.png", {200, "via proxy"});
    net::DownloadedImage refused = DownloadThrough({"127.0.0.1", proxy.Port(), "kha:ch", "x"}, server.Url("/a.png"));
    EXPECT_THAT(refused.error, HasSubstr("proxy user name must not contain ':'"));
    EXPECT_EQ(proxy.Refused(), 0) << "nothing is sent with unusable settings";

    net::DownloadedImage image =
        DownloadThrough({"127.0.0.1", proxy.Port(), "khach", "mật-khẩu"}, server.Url("/a.png"));
    ASSERT_TRUE(image.Ok()) << image.error;
    EXPECT_EQ(proxy.TunnelsOpened(), 1);
    EXPECT_EQ(proxy.LastTarget(), "127.0.0.1:" + std::to_string(server.Port()));
    EXPECT_EQ(server.Seen().size(), 1u);
}

TEST_F(ImageDownloaderTests, WithTheRendererOpenAPictureBecomesASprite) {
    render::SdlRendererOptions options;
    options.offscreen = true;
    render::SdlRenderer renderer(driver.GetEngine(), options);
    PictureServer server;
    server.Set("/avatar.png", {200, PngBytes(48, 32)});
    // a header that claims a picture far too large to decode
    std::string bomb = PngBytes(1, 1);
    bomb.replace(16, 8, std::string("\x00\x01\x00\x00\x00\x01\x00\x00", 8));
    server.Set("/bomb.png", {200, bomb});
    server.Set("/page.html", {200, "<html></html>"});

    net::DownloadedImage avatar = Download(server.Url("/avatar.png"));
    ASSERT_TRUE(avatar.sprite);
    EXPECT_EQ(avatar.sprite->name, render::SdlRenderer::DownloadedSpriteName(server.Url("/avatar.png")));
    EXPECT_EQ(avatar.sprite->size, engine::Vec2(48, 32));
    EXPECT_EQ(ui::Sprites::Current().SizeOf(avatar.sprite->name), engine::Vec2(48, 32));

    engine::LogCapture log;
    for (const char* target : {"/bomb.png", "/page.html"}) {
        net::DownloadedImage image = Download(server.Url(target));
        EXPECT_TRUE(image.Ok()) << target;
        EXPECT_FALSE(image.bytes.empty()) << target;
        EXPECT_FALSE(image.sprite) << target;
    }
    EXPECT_TRUE(log.Contains("larger than 4096 pixels a side"));
    EXPECT_TRUE(log.Contains("is not a PNG, JPEG or GIF"));
}

} // namespace
