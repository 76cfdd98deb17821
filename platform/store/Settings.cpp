#include "platform/store/Settings.h"

#include "platform/engine/Log.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <pwd.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace store {
namespace {

// The kind column says which Set wrote a value, so a read of another kind can answer its default.
enum class Kind : int { Int = 1, Float = 2, String = 3 };

constexpr const char* kMemory = ":memory:";

// Keys and strings go in as BLOBs: SQLite compares BLOBs byte for byte, while TEXT with a NUL or bad UTF-8 in it
// has no defined meaning.
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS prefs ("
                                "key BLOB PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";
constexpr const char* kSelect = "SELECT kind, value FROM prefs WHERE key = ?1";
constexpr const char* kUpsert = "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                                "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";

void LogError(const std::string& what, sqlite3* handle) {
    engine::Log::Error("Settings: " + what + ": " + (handle ? sqlite3_errmsg(handle) : "out of memory"));
}

// One prepared statement; Use() hands it out and resets it (and its bindings) when the use ends, so no read keeps
// a transaction open between calls.
class Statement {
public:
    Statement() = default;
    explicit Statement(sqlite3_stmt* stmt) : stmt_(stmt) {}
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(Statement&& other) noexcept : stmt_(other.stmt_) { other.stmt_ = nullptr; }
    Statement& operator=(Statement&& other) noexcept {
        std::swap(stmt_, other.stmt_);
        return *this;
    }

    class Use {
    public:
        explicit Use(sqlite3_stmt* stmt) : stmt_(stmt) {}
        ~Use() {
            sqlite3_reset(stmt_);
            sqlite3_clear_bindings(stmt_);
        }
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;
        sqlite3_stmt* get() const { return stmt_; }

    private:
        sqlite3_stmt* stmt_;
    };
    Use Begin() const { return Use(stmt_); }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

int BindBytes(sqlite3_stmt* stmt, int index, std::string_view bytes) {
    // An empty view may have no data pointer, which SQLite would bind as NULL rather than as an empty BLOB.
    if (bytes.empty()) {
        return sqlite3_bind_zeroblob(stmt, index, 0);
    }
    return sqlite3_bind_blob64(stmt, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
}

Kind KindOf(sqlite3_stmt* row) {
    return static_cast<Kind>(sqlite3_column_int(row, 0));
}

std::string ColumnBytes(sqlite3_stmt* stmt, int column) {
    const void* data = sqlite3_column_blob(stmt, column);
    int size = sqlite3_column_bytes(stmt, column);
    if (data == nullptr || size <= 0) {
        return {};
    }
    return std::string(static_cast<const char*>(data), static_cast<size_t>(size));
}

} // namespace

struct Settings::Database {
    sqlite3* handle = nullptr;
    bool inMemory = true;
    Statement select;
    Statement upsert;
    Statement remove;
    Statement removeAll;

    ~Database() {
        select = Statement();
        upsert = Statement();
        remove = Statement();
        removeAll = Statement();
        sqlite3_close(handle);
    }

    bool Prepare(const char* sql, Statement& into) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v3(handle, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
            return false;
        }
        into = Statement(stmt);
        return true;
    }

    // Opens and checks the file; on failure logs why and returns null, leaving the file as it was.
    static std::unique_ptr<Database> Open(const std::string& path) {
        auto db = std::make_unique<Database>();
        db->inMemory = path == kMemory;
        int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
        if (sqlite3_open_v2(path.c_str(), &db->handle, flags, nullptr) != SQLITE_OK) {
            LogError("cannot open " + path, db->handle);
            return nullptr;
        }
        // Another client process on the same file waits a moment instead of failing at once.
        sqlite3_busy_timeout(db->handle, 2000);
        // WAL with full sync: a committed Set survives a crash of the process and of the machine. Where WAL is not
        // possible SQLite keeps its rollback journal, which gives the same guarantee.
        bool ready = sqlite3_exec(db->handle, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr) == SQLITE_OK &&
                     sqlite3_exec(db->handle, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr) == SQLITE_OK &&
                     sqlite3_exec(db->handle, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK &&
                     db->Prepare(kSelect, db->select) && db->Prepare(kUpsert, db->upsert) &&
                     db->Prepare(kDelete, db->remove) && db->Prepare(kDeleteAll, db->removeAll);
        if (!ready) {
            LogError("cannot use " + path, db->handle);
            return nullptr;
        }
        return db;
    }

    // Looks `key` up and hands its row (kind, value) to `onRow`; false when it is absent or the read failed.
    bool Lookup(std::string_view key, const std::function<void(sqlite3_stmt*)>& onRow) {
        auto use = select.Begin();
        int step = BindBytes(use.get(), 1, key) == SQLITE_OK ? sqlite3_step(use.get()) : SQLITE_ERROR;
        if (step == SQLITE_ROW) {
            if (onRow) {
                onRow(use.get());
            }
            return true;
        }
        if (step != SQLITE_DONE) {
            LogError("read failed", handle);
        }
        return false;
    }

    bool Write(std::string_view key, Kind kind, const std::function<int(sqlite3_stmt*)>& bindValue) {
        auto use = upsert.Begin();
        bool ok = BindBytes(use.get(), 1, key) == SQLITE_OK &&
                  sqlite3_bind_int(use.get(), 2, static_cast<int>(kind)) == SQLITE_OK &&
                  bindValue(use.get()) == SQLITE_OK && sqlite3_step(use.get()) == SQLITE_DONE;
        if (!ok) {
            LogError("write failed", handle);
        }
        return ok;
    }

    bool Run(const Statement& statement, std::string_view key, bool bindKey) {
        auto use = statement.Begin();
        bool ok = (!bindKey || BindBytes(use.get(), 1, key) == SQLITE_OK) && sqlite3_step(use.get()) == SQLITE_DONE;
        if (!ok) {
            LogError("delete failed", handle);
        }
        return ok;
    }
};

Settings::Settings(const std::string& path) : path_(path.empty() ? kMemory : path) {
    db_ = Database::Open(path_);
    if (!db_ && path_ != kMemory) {
        engine::Log::Error("Settings: keeping the settings in memory for this run");
        db_ = Database::Open(kMemory);
    }
}

Settings::~Settings() = default;

namespace {

std::unique_ptr<Settings>& Current() {
    static std::unique_ptr<Settings> current;
    return current;
}

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return home;
    }
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && found->pw_dir[0] == '/') {
        return found->pw_dir;
    }
    return {};
}

// Creates the data folder; a folder we create is the user's alone, since the settings hold the player's names.
void EnsureFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (std::filesystem::exists(folder, error)) {
        return;
    }
    std::filesystem::create_directories(folder, error);
    if (!error) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    }
    if (error) {
        engine::Log::Error("Settings: cannot create " + folder.string() + ": " + error.message());
    }
}

} // namespace

Settings& Settings::Open(const std::string& path) {
    // The old store closes first, so reopening the same file sees everything it wrote.
    Current().reset();
    Current() = std::unique_ptr<Settings>(new Settings(path));
    return *Current();
}

std::string Settings::DefaultPath() {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    std::filesystem::path base;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/') {
        base = dataHome;
    } else {
        std::string home = HomeFolder();
        if (home.empty()) {
            return {};
        }
        base = std::filesystem::path(home) / ".local" / "share";
    }
    return (base / "casino-client" / "settings.sqlite").string();
}

Settings& Settings::OpenDefault() {
    std::string path = DefaultPath();
    if (path.empty()) {
        engine::Log::Error("Settings: no data folder is known (HOME is not set); keeping the settings in memory");
        return Open(kMemory);
    }
    EnsureFolder(std::filesystem::path(path).parent_path());
    return Open(path);
}

Settings& Settings::Instance() {
    if (!Current()) {
        Current() = std::unique_ptr<Settings>(new Settings(kMemory));
    }
    return *Current();
}

bool Settings::InMemory() const {
    return !db_ || db_->inMemory;
}

int Settings::GetInt(std::string_view key, int defaultValue) const {
    int result = defaultValue;
    if (db_) {
        db_->Lookup(key, [&](sqlite3_stmt* row) {
            sqlite3_int64 value = sqlite3_column_int64(row, 1);
            if (KindOf(row) == Kind::Int && value >= std::numeric_limits<int>::min() &&
                value <= std::numeric_limits<int>::max()) {
                result = static_cast<int>(value);
            }
        });
    }
    return result;
}

float Settings::GetFloat(std::string_view key, float defaultValue) const {
    float result = defaultValue;
    if (db_) {
        db_->Lookup(key, [&](sqlite3_stmt* row) {
            if (KindOf(row) != Kind::Float) {
                return;
            }
            // SQLite stores a NaN as NULL; give the NaN back rather than a zero nobody set.
            result = sqlite3_column_type(row, 1) == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                                : static_cast<float>(sqlite3_column_double(row, 1));
        });
    }
    return result;
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) const {
    std::string result(defaultValue);
    if (db_) {
        db_->Lookup(key, [&](sqlite3_stmt* row) {
            if (KindOf(row) == Kind::String) {
                result = ColumnBytes(row, 1);
            }
        });
    }
    return result;
}

bool Settings::SetInt(std::string_view key, int value) {
    return db_ && db_->Write(key, Kind::Int, [&](sqlite3_stmt* stmt) { return sqlite3_bind_int(stmt, 3, value); });
}

bool Settings::SetFloat(std::string_view key, float value) {
    return db_ && db_->Write(key, Kind::Float, [&](sqlite3_stmt* stmt) {
        return sqlite3_bind_double(stmt, 3, static_cast<double>(value));
    });
}

bool Settings::SetString(std::string_view key, std::string_view value) {
    return db_ && db_->Write(key, Kind::String, [&](sqlite3_stmt* stmt) { return BindBytes(stmt, 3, value); });
}

bool Settings::HasKey(std::string_view key) const {
    return db_ && db_->Lookup(key, nullptr);
}

bool Settings::DeleteKey(std::string_view key) {
    return db_ && db_->Run(db_->remove, key, true);
}

bool Settings::DeleteAll() {
    return db_ && db_->Run(db_->removeAll, {}, false);
}

} // namespace store
