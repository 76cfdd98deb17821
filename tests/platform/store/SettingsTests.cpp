#include "platform/engine/Log.h"
#include "platform/store/Settings.h"
#include "tests/platform/store/ScopedEnv.h"
#include "tests/platform/store/TempFolder.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using store::Settings;

class SettingsTests : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetQuiet(true); }
    void TearDown() override {
        // Closes the test's file before its folder goes.
        Settings::Open(":memory:");
        engine::Log::SetQuiet(false);
    }

    std::string ReadBytes(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

    storetest::TempFolder folder;
};

const std::string kNulString("a\0b", 3);
const std::string kBadUtf8("\xff\xfe\xc3", 3);

TEST_F(SettingsTests, ValuesOfEveryKindSurviveCloseAndReopen) {
    std::string path = folder.File("settings.sqlite");
    Settings& first = Settings::Open(path);
    ASSERT_FALSE(first.InMemory());
    const std::vector<int> ints = {0, 1, -1, INT_MAX, INT_MIN};
    const std::vector<float> floats = {0.75f, -1e30f, 1e-40f, std::numeric_limits<float>::infinity()};
    const std::vector<std::string> strings = {"", "Tiến Lên Miền Nam", kNulString, kBadUtf8, std::string(5000, 'x')};
    for (size_t i = 0; i < ints.size(); ++i) {
        EXPECT_TRUE(first.SetInt("int" + std::to_string(i), ints[i]));
    }
    for (size_t i = 0; i < floats.size(); ++i) {
        EXPECT_TRUE(first.SetFloat("float" + std::to_string(i), floats[i]));
    }
    for (size_t i = 0; i < strings.size(); ++i) {
        EXPECT_TRUE(first.SetString("string" + std::to_string(i), strings[i]));
    }
    EXPECT_TRUE(first.SetFloat("nan", std::numeric_limits<float>::quiet_NaN()));

    Settings::Open(":memory:");
    Settings& second = Settings::Open(path);
    for (size_t i = 0; i < ints.size(); ++i) {
        EXPECT_EQ(second.GetInt("int" + std::to_string(i), 42), ints[i]) << i;
    }
    for (size_t i = 0; i < floats.size(); ++i) {
        EXPECT_EQ(second.GetFloat("float" + std::to_string(i), 42.0f), floats[i]) << i;
    }
    for (size_t i = 0; i < strings.size(); ++i) {
        EXPECT_EQ(second.GetString("string" + std::to_string(i), "default"), strings[i]) << i;
    }
    EXPECT_TRUE(std::isnan(second.GetFloat("nan", 1.0f)));
}

TEST_F(SettingsTests, WritesAreOnDiskWhenTheProcessDiesWithoutClosing) {
    std::string path = folder.File("settings.sqlite");
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        Settings& settings = Settings::Open(path);
        bool ok = settings.SetInt("REMEMBER_ACCOUNT", 1) && settings.SetString("UserName", "an");
        _exit(ok ? 0 : 1); // no destructors, no close: as a crash would leave it
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    Settings& settings = Settings::Open(path);
    EXPECT_EQ(settings.GetInt("REMEMBER_ACCOUNT"), 1);
    EXPECT_EQ(settings.GetString("UserName"), "an");
}

TEST_F(SettingsTests, ReadingAnotherKindGivesTheDefault) {
    Settings& settings = Settings::Open(":memory:");
    settings.SetInt("int", 7);
    settings.SetFloat("float", 0.5f);
    settings.SetString("string", "12");

    for (const char* key : {"int", "float", "string", "absent"}) {
        std::string name = key;
        EXPECT_EQ(settings.GetInt(key, -1), name == "int" ? 7 : -1) << key;
        EXPECT_EQ(settings.GetFloat(key, -1.0f), name == "float" ? 0.5f : -1.0f) << key;
        EXPECT_EQ(settings.GetString(key, "d"), name == "string" ? "12" : "d") << key;
        EXPECT_EQ(settings.HasKey(key), name != "absent") << key;
    }

    // Setting a key with another kind replaces the value and its kind.
    settings.SetString("int", "x");
    EXPECT_EQ(settings.GetInt("int", -1), -1);
    EXPECT_EQ(settings.GetString("int"), "x");
}

TEST_F(SettingsTests, EmptyStringIsAValueNotAnAbsence) {
    Settings& settings = Settings::Open(":memory:");
    settings.SetString("UserName", "");
    EXPECT_TRUE(settings.HasKey("UserName"));
    EXPECT_EQ(settings.GetString("UserName", "default"), "");
}

TEST_F(SettingsTests, DeleteKeyAndDeleteAllLastAcrossReopen) {
    std::string path = folder.File("settings.sqlite");
    Settings& settings = Settings::Open(path);
    settings.SetInt("APP_RATING", 1);
    settings.SetInt("needGuide", 2);
    settings.SetString("UserName", "an");

    EXPECT_TRUE(settings.DeleteKey("needGuide"));
    EXPECT_TRUE(settings.DeleteKey("never-set"));
    EXPECT_FALSE(settings.HasKey("needGuide"));
    EXPECT_EQ(settings.GetInt("needGuide"), 0);
    EXPECT_EQ(settings.GetInt("APP_RATING"), 1);

    Settings& reopened = Settings::Open(path);
    EXPECT_FALSE(reopened.HasKey("needGuide"));
    EXPECT_TRUE(reopened.HasKey("UserName"));
    EXPECT_TRUE(reopened.DeleteAll());
    EXPECT_FALSE(reopened.HasKey("APP_RATING"));
    EXPECT_FALSE(reopened.HasKey("UserName"));

    EXPECT_TRUE(reopened.SetInt("FirstTime", 1));
    EXPECT_FALSE(Settings::Open(path).HasKey("APP_RATING"));
    EXPECT_EQ(Settings::Instance().GetInt("FirstTime"), 1);
}

TEST_F(SettingsTests, KeysAreExactBytesEvenWithQuotesAndSqlInThem) {
    Settings& settings = Settings::Open(folder.File("settings.sqlite"));
    const std::vector<std::string> keys = {"a", kNulString, "",  "it's", "\"quoted\"", "'); DROP TABLE prefs; --",
                                           "%", "_",        "A", "Tiến", kBadUtf8,     "key\nwith\nlines"};
    for (size_t i = 0; i < keys.size(); ++i) {
        ASSERT_TRUE(settings.SetInt(keys[i], static_cast<int>(i) + 100)) << i;
    }
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(settings.GetInt(keys[i], -1), static_cast<int>(i) + 100) << i;
    }
    // "a" and "a\0b" are different keys; the prefix does not match.
    settings.DeleteKey("a");
    EXPECT_FALSE(settings.HasKey("a"));
    EXPECT_EQ(settings.GetInt(kNulString, -1), 101);
    EXPECT_FALSE(settings.HasKey("%tiến"));
}

TEST_F(SettingsTests, UnusableFileFallsBackToMemoryAndIsLeftAlone) {
    std::string garbage = folder.File("garbage.sqlite");
    {
        std::ofstream file(garbage, std::ios::binary);
        file << std::string(4096, 'Z');
    }
    struct Case {
        std::string path;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {garbage, "cannot use"},
        {folder.File("missing-folder/settings.sqlite"), "cannot open"},
    };
    for (const auto& item : cases) {
        engine::LogCapture log;
        Settings& settings = Settings::Open(item.path);
        EXPECT_TRUE(settings.InMemory()) << item.path;
        EXPECT_TRUE(log.Contains(item.logged)) << log.All();
        EXPECT_TRUE(settings.SetInt("soungSe", 3));
        EXPECT_EQ(settings.GetInt("soungSe"), 3);
    }
    EXPECT_EQ(ReadBytes(garbage), std::string(4096, 'Z'));
    EXPECT_FALSE(std::filesystem::exists(folder.File("missing-folder")));
}

// Another program's connection to the settings file that holds it locked until it lets go.
class Locker {
public:
    // Exclusive: nobody else may even read the file. Otherwise: others read, but none may write.
    Locker(const std::string& path, bool exclusive) {
        sqlite3_open(path.c_str(), &db_);
        const char* sql = exclusive ? "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; "
                                      "INSERT INTO prefs (key, kind, value) VALUES (x'00', 1, 0);"
                                    : "BEGIN IMMEDIATE; INSERT INTO prefs (key, kind, value) VALUES (x'00', 1, 0);";
        ok_ = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~Locker() { LetGo(); }
    Locker(const Locker&) = delete;
    Locker& operator=(const Locker&) = delete;

    bool Ok() const { return ok_; }
    void LetGo() {
        sqlite3_close(db_); // rolls its own change back
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
    bool ok_ = false;
};

// Waits until the store has written what it held (the retry runs twice a second).
bool Saved(const Settings& settings) {
    for (int i = 0; i < 200 && settings.UnsavedChanges() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return settings.UnsavedChanges() == 0;
}

// The run's changes made while another program holds the file are held, answer the reads, and reach the file
// once it is free; the settings stored before are the store's again from then on.
TEST_F(SettingsTests, ALockedFileIsWrittenOnceItIsFreeAndNothingOfTheRunIsLost) {
    struct Case {
        bool exclusive; // the file cannot even be opened; otherwise only the writes are refused
    };
    for (Case c : {Case{true}, Case{false}}) {
        std::string path = folder.File(c.exclusive ? "exclusive.sqlite" : "reserved.sqlite");
        {
            Settings& before = Settings::Open(path);
            before.SetInt("APP_RATING", 1);
            before.SetInt("needGuide", 1);
            before.SetString("UserName", "an");
            Settings::Open(":memory:");
        }
        Locker locker(path, c.exclusive);
        ASSERT_TRUE(locker.Ok());
        Settings& settings = Settings::Open(path);
        EXPECT_FALSE(settings.InMemory());
        EXPECT_TRUE(settings.SetInt("soungSe", 3));
        EXPECT_TRUE(settings.DeleteKey("needGuide"));
        EXPECT_TRUE(settings.SetString("UserName", "binh"));
        EXPECT_EQ(settings.GetInt("soungSe"), 3);
        EXPECT_FALSE(settings.HasKey("needGuide"));
        EXPECT_EQ(settings.GetString("UserName"), "binh");
        EXPECT_EQ(settings.UnsavedChanges(), 3u) << c.exclusive;
        // What the run did not touch is read from the file where the lock lets anyone read it.
        EXPECT_EQ(settings.GetInt("APP_RATING", -1), c.exclusive ? -1 : 1);

        locker.LetGo();
        ASSERT_TRUE(Saved(settings)) << c.exclusive;
        EXPECT_EQ(settings.GetInt("APP_RATING"), 1) << "what was stored before is read again";
        EXPECT_EQ(settings.GetString("UserName"), "binh");
        EXPECT_TRUE(settings.SetInt("soungBgm", 2)) << "and written straight to the file again";
        EXPECT_EQ(settings.UnsavedChanges(), 0u);

        Settings& reopened = Settings::Open(path);
        EXPECT_EQ(reopened.GetInt("soungSe"), 3) << c.exclusive;
        EXPECT_EQ(reopened.GetInt("soungBgm"), 2);
        EXPECT_FALSE(reopened.HasKey("needGuide"));
        EXPECT_EQ(reopened.GetString("UserName"), "binh");
        EXPECT_EQ(reopened.GetInt("APP_RATING"), 1);
    }
}

TEST_F(SettingsTests, DefaultPathFollowsXdgDataHome) {
    struct Case {
        std::optional<std::string> xdg;
        std::optional<std::string> home;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"/data/here", "/home/an", "/data/here/casino-client/settings.sqlite"},
        {"relative/data", "/home/an", "/home/an/.local/share/casino-client/settings.sqlite"},
        {"", "/home/an", "/home/an/.local/share/casino-client/settings.sqlite"},
        {std::nullopt, "/home/binh", "/home/binh/.local/share/casino-client/settings.sqlite"},
    };
    for (const auto& item : cases) {
        storetest::ScopedEnv xdg("XDG_DATA_HOME", item.xdg);
        storetest::ScopedEnv home("HOME", item.home);
        EXPECT_EQ(Settings::DefaultPath(), item.expected);
    }
}

TEST_F(SettingsTests, OpenDefaultCreatesAPrivateDataFolder) {
    storetest::ScopedEnv xdg("XDG_DATA_HOME", folder.File("data"));
    Settings& settings = Settings::OpenDefault();
    EXPECT_FALSE(settings.InMemory());
    EXPECT_EQ(settings.Path(), folder.File("data/casino-client/settings.sqlite"));
    EXPECT_TRUE(settings.SetInt("FirstTime", 1));
    auto perms = std::filesystem::status(folder.File("data/casino-client")).permissions();
    EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
    EXPECT_TRUE(std::filesystem::exists(settings.Path()));
}

} // namespace
