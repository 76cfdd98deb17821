#include "platform/store/Settings.h"

#include "platform/engine/Log.h"

#include <sqlite3.h>

#include <chrono>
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

// Another connection holds the file: a state that passes, not a fault of the file.
bool IsLocked(int code) {
    int primary = code & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

constexpr auto kRetryInterval = std::chrono::milliseconds(500);

} // namespace

// One change of the store, as it is held while the file is locked.
struct Settings::Change {
    enum class Op { Set, Delete, DeleteAll };
    Op op = Op::Set;
    std::string key;
    Kind kind = Kind::Int;
    sqlite3_int64 integer = 0;
    double real = 0.0;
    std::string bytes;

    static Change Of(Op op, std::string_view key, Kind kind = Kind::Int) {
        Change change;
        change.op = op;
        change.key = std::string(key);
        change.kind = kind;
        return change;
    }
    static Change Int(std::string_view key, int value) {
        Change change = Of(Op::Set, key, Kind::Int);
        change.integer = value;
        return change;
    }
    static Change Float(std::string_view key, float value) {
        Change change = Of(Op::Set, key, Kind::Float);
        change.real = static_cast<double>(value);
        return change;
    }
    static Change String(std::string_view key, std::string_view value) {
        Change change = Of(Op::Set, key, Kind::String);
        change.bytes = std::string(value);
        return change;
    }

    int BindValue(sqlite3_stmt* stmt) const {
        switch (kind) {
        case Kind::Int:
            return sqlite3_bind_int64(stmt, 3, integer);
        case Kind::Float:
            return sqlite3_bind_double(stmt, 3, real);
        case Kind::String:
            return BindBytes(stmt, 3, bytes);
        }
        return SQLITE_MISUSE;
    }
};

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

    // Opens and checks the file; on failure returns null, leaving the file as it was, and logs why unless the
    // file is only locked (`locked` then says so).
    static std::unique_ptr<Database> Open(const std::string& path, bool* locked = nullptr) {
        auto db = std::make_unique<Database>();
        db->inMemory = path == kMemory;
        int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
        if (sqlite3_open_v2(path.c_str(), &db->handle, flags, nullptr) != SQLITE_OK) {
            LogError("cannot open " + path, db->handle);
            return nullptr;
        }
        // Another client process on the same file waits a moment instead of failing at once; a longer lock is
        // the retry thread's to wait out, not the main thread's.
        sqlite3_busy_timeout(db->handle, 250);
        // WAL with full sync: a committed Set survives a crash of the process and of the machine. Where WAL is not
        // possible SQLite keeps its rollback journal, which gives the same guarantee.
        bool ready = sqlite3_exec(db->handle, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr) == SQLITE_OK &&
                     sqlite3_exec(db->handle, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr) == SQLITE_OK &&
                     sqlite3_exec(db->handle, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK &&
                     db->Prepare(kSelect, db->select) && db->Prepare(kUpsert, db->upsert) &&
                     db->Prepare(kDelete, db->remove) && db->Prepare(kDeleteAll, db->removeAll);
        if (!ready) {
            if (locked != nullptr && IsLocked(sqlite3_extended_errcode(db->handle))) {
                *locked = true;
            } else {
                LogError("cannot use " + path, db->handle);
            }
            return nullptr;
        }
        return db;
    }

    // SQLITE_OK, or the code it failed with (logged unless the file is locked).
    int Apply(const Change& change) {
        int code = SQLITE_OK;
        switch (change.op) {
        case Change::Op::Set: {
            auto use = upsert.Begin();
            code = BindBytes(use.get(), 1, change.key);
            code = code == SQLITE_OK ? sqlite3_bind_int(use.get(), 2, static_cast<int>(change.kind)) : code;
            code = code == SQLITE_OK ? change.BindValue(use.get()) : code;
            code = code == SQLITE_OK ? sqlite3_step(use.get()) : code;
            break;
        }
        case Change::Op::Delete: {
            auto use = remove.Begin();
            code = BindBytes(use.get(), 1, change.key);
            code = code == SQLITE_OK ? sqlite3_step(use.get()) : code;
            break;
        }
        case Change::Op::DeleteAll:
            code = sqlite3_step(removeAll.Begin().get());
            break;
        }
        code = code == SQLITE_DONE ? SQLITE_OK : sqlite3_extended_errcode(handle);
        if (code != SQLITE_OK && !IsLocked(code)) {
            LogError(change.op == Change::Op::Set ? "write failed" : "delete failed", handle);
        }
        return code;
    }

    // Every change in one transaction, or none of them.
    bool ApplyAll(const std::vector<Change>& changes) {
        if (sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
            return false;
        }
        for (const Change& change : changes) {
            if (Apply(change) != SQLITE_OK) {
                sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
                return false;
            }
        }
        return sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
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
};

Settings::Settings(const std::string& path) : path_(path.empty() ? kMemory : path) {
    bool locked = false;
    db_ = Database::Open(path_, &locked);
    if (locked) {
        engine::Log::Warning("Settings: " + path_ +
                             " is locked by another program; the run's changes are held "
                             "until it is free");
        waitingToOpen_ = true;
        RetryInBackground();
    } else if (!db_ && path_ != kMemory) {
        engine::Log::Error("Settings: keeping the settings in memory for this run");
        db_ = Database::Open(kMemory);
    }
}

Settings::~Settings() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    wake_.notify_all();
    if (retry_.joinable()) {
        retry_.join();
    }
    if (!unsaved_.empty()) {
        engine::Log::Error("Settings: " + std::to_string(unsaved_.size()) + " changes are lost: " + path_ +
                           " stayed locked");
    }
}

// Under the lock. One retry thread at a time; it ends once nothing is held, and a later lock starts another.
void Settings::RetryInBackground() {
    if (retrying_) {
        return;
    }
    if (retry_.joinable()) {
        retry_.join(); // it has ended; only its last step may be left
    }
    retrying_ = true;
    retry_ = std::thread([this] {
        std::unique_ptr<Database> own; // a connection of the thread's own, so none of its waits holds the lock
        std::unique_lock lock(mutex_);
        while (!wake_.wait_for(lock, kRetryInterval, [this] { return closing_; })) {
            lock.unlock();
            bool done = TrySaving(own);
            lock.lock();
            if (done) {
                break;
            }
        }
        retrying_ = false;
    });
}

bool Settings::TrySaving(std::unique_ptr<Database>& own) {
    if (!own) {
        bool locked = false;
        own = Database::Open(path_, &locked);
        if (!own) {
            return !locked; // a file that turned unusable is not waited for
        }
        sqlite3_busy_timeout(own->handle, 0);
    }
    std::lock_guard lock(mutex_);
    if (!unsaved_.empty() && !own->ApplyAll(unsaved_)) {
        return false;
    }
    size_t saved = unsaved_.size();
    unsaved_.clear();
    if (waitingToOpen_) {
        sqlite3_busy_timeout(own->handle, 250);
        db_ = std::move(own);
        waitingToOpen_ = false;
    }
    engine::Log::Info("Settings: " + path_ + " is free again; " + std::to_string(saved) + " held changes saved");
    return true;
}

const Settings::Change* Settings::HeldFor(std::string_view key) const {
    for (auto it = unsaved_.rbegin(); it != unsaved_.rend(); ++it) {
        if (it->op == Change::Op::DeleteAll || it->key == key) {
            return &*it;
        }
    }
    return nullptr;
}

// A change goes straight to the file, unless changes are held already (order counts) or the file is locked.
bool Settings::Write(Change change) {
    std::lock_guard lock(mutex_);
    if (!unsaved_.empty() || waitingToOpen_) {
        Hold(std::move(change));
        return true;
    }
    if (!db_) {
        return false;
    }
    int code = db_->Apply(change);
    if (IsLocked(code)) {
        engine::Log::Warning("Settings: " + path_ + " is locked by another program; changes are held until it is free");
        Hold(std::move(change));
        return true;
    }
    return code == SQLITE_OK;
}

void Settings::Hold(Change change) {
    unsaved_.push_back(std::move(change));
    RetryInBackground();
}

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
    std::lock_guard lock(mutex_);
    return !waitingToOpen_ && (!db_ || db_->inMemory);
}

size_t Settings::UnsavedChanges() const {
    std::lock_guard lock(mutex_);
    return unsaved_.size();
}

int Settings::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(mutex_);
    int result = defaultValue;
    if (const Change* held = HeldFor(key)) {
        bool fits =
            held->integer >= std::numeric_limits<int>::min() && held->integer <= std::numeric_limits<int>::max();
        return held->op == Change::Op::Set && held->kind == Kind::Int && fits ? static_cast<int>(held->integer)
                                                                              : defaultValue;
    }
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
    std::lock_guard lock(mutex_);
    float result = defaultValue;
    if (const Change* held = HeldFor(key)) {
        return held->op == Change::Op::Set && held->kind == Kind::Float ? static_cast<float>(held->real) : defaultValue;
    }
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
    std::lock_guard lock(mutex_);
    std::string result(defaultValue);
    if (const Change* held = HeldFor(key)) {
        return held->op == Change::Op::Set && held->kind == Kind::String ? held->bytes : result;
    }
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
    return Write(Change::Int(key, value));
}

bool Settings::SetFloat(std::string_view key, float value) {
    return Write(Change::Float(key, value));
}

bool Settings::SetString(std::string_view key, std::string_view value) {
    return Write(Change::String(key, value));
}

bool Settings::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    if (const Change* held = HeldFor(key)) {
        return held->op == Change::Op::Set;
    }
    return db_ && db_->Lookup(key, nullptr);
}

bool Settings::DeleteKey(std::string_view key) {
    return Write(Change::Of(Change::Op::Delete, key));
}

bool Settings::DeleteAll() {
    return Write(Change::Of(Change::Op::DeleteAll, {}));
}

} // namespace store
