#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace store {

// The device's key-value preferences, kept in an SQLite file in the user's data folder. Every Set is one statement
// that is on disk when it returns, so a crash loses nothing that was set before it.
//
// Another program may hold the file locked for a while (a second client, a backup, a database browser). Then the
// run's changes are not lost: they are held in order and answer the reads at once, and a thread of the store's
// own tries the file again every half second (opening it, when even that was refused), writes them when it can
// and from then on the store is the file again. Only changes still held when the store closes are lost (logged).
//
// A key holds one value of one kind (int, float or string); setting it again with another kind replaces it. A read
// answers the stored value only when it was stored with the kind asked for, otherwise the default: a string key
// read with GetInt gives the default, and so does an int key read with GetFloat.
//
// Keys and values are arbitrary bytes (quotes, NULs, invalid UTF-8 all stay as given). A failed read (a damaged
// file) gives the default and a failed write returns false; both are logged without the value. A write held for
// a locked file returns true.
//
// The store is process-wide and belongs to the main thread: Settings::Instance() is the one in use, replaced by
// Open or OpenDefault. Before either is called, Instance() is an empty store in memory. A reference from Instance()
// is not kept across a later Open.
class Settings {
public:
    // Opens the store at `path` (":memory:" for one in memory) in place of the current one and returns it. When the
    // file cannot be opened or is not a settings store, the error is logged and the store lives in memory, so the
    // client still runs (it then forgets the settings at exit).
    static Settings& Open(const std::string& path);

    // Opens DefaultPath(), creating its folder (private to the user) when missing; memory when there is no path.
    static Settings& OpenDefault();

    // $XDG_DATA_HOME (when absolute) or ~/.local/share, then "casino-client/settings.sqlite"; empty when neither
    // the variable nor a home folder is known.
    static std::string DefaultPath();

    static Settings& Instance();

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    // Every write is already on disk; kept for callers written against an engine that batches writes.
    void Save() {}

    // True when the store is not backed by a file: opened as ":memory:" or fallen back after an error.
    bool InMemory() const;
    // Changes held for a locked file, not yet written to it.
    size_t UnsavedChanges() const;
    const std::string& Path() const { return path_; }

    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

private:
    explicit Settings(const std::string& path);

    struct Database;
    struct Change;

    // The held change that answers a read of `key`, if any; under the lock.
    const Change* HeldFor(std::string_view key) const;
    bool Write(Change change);
    void Hold(Change change);
    void RetryInBackground();
    // The retry thread's one attempt; true once nothing is held any more.
    bool TrySaving(std::unique_ptr<Database>& own);

    std::string path_;
    mutable std::mutex mutex_; // between the main thread and the retry thread
    std::unique_ptr<Database> db_;
    std::vector<Change> unsaved_; // in the order they were made
    bool waitingToOpen_ = false;  // the file was locked when it was opened; db_ is null until it opens
    std::condition_variable wake_;
    bool closing_ = false;
    bool retrying_ = false;
    std::thread retry_;
};

} // namespace store
