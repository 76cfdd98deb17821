#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error, Exception };

// The engine's log: plain lines to stderr and, when set, to a file. Callers format their own text; nothing that
// is a secret (passwords, tokens, frame bodies) is ever passed here.
class Log {
public:
    static void Debug(std::string_view text);
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Exception(std::string_view where, std::string_view what);

    static void Write(LogLevel level, std::string_view text);

    // Debug lines are dropped unless this is on (the client turns it on only in a debug build).
    static void SetDebugEnabled(bool on);
    static bool DebugEnabled();

    // Appends every line to this file as well; an empty path stops that.
    static void SetFile(const std::string& path);

    // Lets a test see every line; the returned function removes the listener.
    using Listener = std::function<void(LogLevel, std::string_view)>;
    static std::function<void()> AddListener(Listener listener);

    // Stops writing to stderr (tests that expect errors keep their output readable); listeners still hear.
    static void SetQuiet(bool quiet);
};

// Collects every line written while it lives; tests read `lines` and ask `Contains`.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(std::string_view fragment) const;
    size_t Count(std::string_view fragment) const;
    std::string All() const;

    struct Line {
        LogLevel level;
        std::string text;
    };
    std::vector<Line> Lines() const;

private:
    struct State;
    std::shared_ptr<State> state_;
    std::function<void()> remove_;
};

} // namespace engine
