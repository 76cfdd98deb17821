#include "platform/engine/Log.h"
#include "platform/store/CredentialStore.h"
#include "platform/store/MemoryCredentialStore.h"
#include "platform/store/SecretServiceCredentialStore.h"
#include "tests/platform/store/PrivateSessionBus.h"
#include "tests/platform/store/ScopedEnv.h"
#include "tests/platform/store/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using store::MemoryCredentialStore;
using store::SecretServiceCredentialStore;

constexpr const char* kSecret = "s3cret-Mật khẩu";
// A key as a caller might name an account's entry: it must never reach the log.
constexpr const char* kKey = "Pass:nguyen.van.an";

TEST(MemoryCredentialStoreTests, KeepsReplacesAndForgetsSecrets) {
    MemoryCredentialStore credentials;
    EXPECT_EQ(credentials.Get("Pass"), std::nullopt);
    EXPECT_TRUE(credentials.Set("Pass", "first"));
    EXPECT_TRUE(credentials.Set("Pass", kSecret));
    EXPECT_TRUE(credentials.Set("Other", ""));
    EXPECT_EQ(credentials.Get("Pass"), kSecret);
    EXPECT_EQ(credentials.Get("Other"), "");
    EXPECT_TRUE(credentials.Delete("Pass"));
    EXPECT_TRUE(credentials.Delete("Pass"));
    EXPECT_EQ(credentials.Get("Pass"), std::nullopt);
    EXPECT_EQ(credentials.Get("Other"), "");
}

TEST(MemoryCredentialStoreTests, UnreachableStoreKeepsNothingAndSaysSo) {
    MemoryCredentialStore credentials(false);
    EXPECT_FALSE(credentials.Set("Pass", kSecret));
    EXPECT_EQ(credentials.Get("Pass"), std::nullopt);
    EXPECT_FALSE(credentials.Delete("Pass"));
}

TEST(CredentialStoreTests, InstanceIsTheInstalledStoreThenTheSecretServiceAgain) {
    store::CredentialStore::Install(std::make_unique<MemoryCredentialStore>());
    EXPECT_TRUE(store::CredentialStore::Instance().Set("Pass", kSecret));
    EXPECT_EQ(store::CredentialStore::Instance().Get("Pass"), kSecret);
    store::CredentialStore::Install(nullptr);
    EXPECT_NE(dynamic_cast<SecretServiceCredentialStore*>(&store::CredentialStore::Instance()), nullptr);
}

// Every failed call reports failure, keeps nothing and never writes the key or the secret to the log.
void ExpectNothingKept(SecretServiceCredentialStore& credentials, const engine::LogCapture& log) {
    EXPECT_FALSE(credentials.Reachable());
    EXPECT_FALSE(credentials.Set(kKey, kSecret));
    EXPECT_EQ(credentials.Get(kKey), std::nullopt);
    EXPECT_FALSE(credentials.Delete(kKey));
    EXPECT_FALSE(log.Contains(kSecret));
    EXPECT_FALSE(log.Contains(kKey));
}

class SecretServiceCredentialStoreTests : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetQuiet(true); }
    void TearDown() override { engine::Log::SetQuiet(false); }

    // Made once the test's environment is in place, which the store reads when it is made. The stuck-peer cases
    // wait for the probe's deadline to pass; it leaves a bus that answers time enough under the sanitizers.
    static std::unique_ptr<SecretServiceCredentialStore> Make(std::chrono::milliseconds probe = kProbe) {
        return std::make_unique<SecretServiceCredentialStore>(probe, std::chrono::milliseconds(500));
    }

    static constexpr std::chrono::milliseconds kProbe{1000};
    storetest::TempFolder folder;
};

TEST_F(SecretServiceCredentialStoreTests, NoSessionBusIsUnavailableWithoutAutolaunch) {
    storetest::ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
    storetest::ScopedEnv runtime("XDG_RUNTIME_DIR", folder.Path().string()); // holds no "bus" socket
    engine::LogCapture log;
    ExpectNothingKept(*Make(), log);
    EXPECT_TRUE(log.Contains("no session bus")) << log.All();
}

TEST_F(SecretServiceCredentialStoreTests, BusAddressWithNothingBehindItIsUnavailable) {
    storetest::ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + folder.File("no-such-socket"));
    engine::LogCapture log;
    ExpectNothingKept(*Make(), log);
    EXPECT_TRUE(log.Contains("session bus:")) << log.All();
}

// A socket that accepts connections and never answers: the bus handshake would wait for ever.
class SilentSocket {
public:
    explicit SilentSocket(const std::string& path) {
        fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, path.c_str(), sizeof(addr.sun_path) - 1);
        ok_ = fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0 && listen(fd_, 8) == 0;
    }
    ~SilentSocket() { close(fd_); }
    SilentSocket(const SilentSocket&) = delete;
    SilentSocket& operator=(const SilentSocket&) = delete;
    bool Ok() const { return ok_; }

private:
    int fd_ = -1;
    bool ok_ = false;
};

TEST_F(SecretServiceCredentialStoreTests, BusThatNeverAnswersIsGivenUpAtTheDeadline) {
    std::string path = folder.File("silent");
    SilentSocket silent(path);
    ASSERT_TRUE(silent.Ok());
    storetest::ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + path);
    engine::LogCapture log;
    ExpectNothingKept(*Make(), log);
    EXPECT_TRUE(log.Contains("does not answer")) << log.All();
}

TEST_F(SecretServiceCredentialStoreTests, SessionBusWithoutSecretServiceIsUnavailable) {
    storetest::PrivateSessionBus bus(folder.Path().string());
    if (!bus.Available()) {
        GTEST_SKIP() << "no dbus-daemon on this machine";
    }
    storetest::ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", bus.Address());
    engine::LogCapture log;
    ExpectNothingKept(*Make(), log);
    EXPECT_TRUE(log.Contains("no Secret Service on the session bus")) << log.All();
}

// A fresh headless machine: the bus can start a keyring, which never answers. The store looks once, off the
// caller's thread; no call waits for that look (they all end while it is still going on), and once it has given
// up, the whole run goes on without the store and without looking again.
TEST_F(SecretServiceCredentialStoreTests, AKeyringThatCanBeStartedButNeverAnswersHoldsUpNoCall) {
    storetest::PrivateSessionBus bus(folder.Path().string(), storetest::PrivateSessionBus::SecretService::NeverAnswers);
    if (!bus.Available()) {
        GTEST_SKIP() << "no dbus-daemon on this machine";
    }
    storetest::ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", bus.Address());
    engine::LogCapture log;
    auto credentials = Make(2 * kProbe);
    EXPECT_FALSE(credentials->Set(kKey, kSecret));
    EXPECT_EQ(credentials->Get(kKey), std::nullopt);
    EXPECT_FALSE(credentials->Delete(kKey));
    EXPECT_EQ(credentials->State(), SecretServiceCredentialStore::Availability::Probing) << log.All();

    ExpectNothingKept(*credentials, log);
    EXPECT_EQ(credentials->State(), SecretServiceCredentialStore::Availability::Unavailable);
    EXPECT_TRUE(log.Contains("the Secret Service does not answer")) << log.All();
    EXPECT_EQ(log.Count("Credential store unavailable"), 1u) << "looked for once in the run";
}

TEST_F(SecretServiceCredentialStoreTests, KeysThatAreNoUtf8TextAreRefusedBeforeAnyBusCall) {
    storetest::ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
    storetest::ScopedEnv runtime("XDG_RUNTIME_DIR", folder.Path().string());
    auto credentials = Make();
    credentials->Reachable();
    for (std::string key : {std::string(), std::string("Pa\0ss", 5), std::string("\xff\xfe")}) {
        engine::LogCapture log;
        EXPECT_FALSE(credentials->Set(key, kSecret));
        EXPECT_EQ(credentials->Get(key), std::nullopt);
        EXPECT_FALSE(credentials->Delete(key));
        EXPECT_TRUE(log.Contains("a key must be non-empty UTF-8 text"));
        EXPECT_EQ(log.Lines().size(), 3u) << log.All();
    }
}

TEST_F(SecretServiceCredentialStoreTests, MachineWithoutSecretServiceKeepsNothing) {
    SecretServiceCredentialStore machine;
    if (machine.Reachable()) {
        GTEST_SKIP() << "a Secret Service is reachable here";
    }
    engine::LogCapture log;
    ExpectNothingKept(machine, log);
}

} // namespace
