#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace store {

// The device's key-value preferences, kept in an SQLite file in the user's data folder. Every Set is one statement
// that is on disk when it returns, so a crash loses nothing that was set before it.
//
// A key holds one value of one kind (int, float or string); setting it again with another kind replaces it. A read
// answers the stored value only when it was stored with the kind asked for, otherwise the default: a string key
// read with GetInt gives the default, and so does an int key read with GetFloat.
//
// Keys and values are arbitrary bytes (quotes, NULs, invalid UTF-8 all stay as given). A failed read (a damaged
// file) gives the default and a failed write returns false; both are logged without the value.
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
    const std::string& Path() const { return path_; }

    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

private:
    explicit Settings(const std::string& path);

    struct Database;
    std::unique_ptr<Database> db_;
    std::string path_;
};

} // namespace store
