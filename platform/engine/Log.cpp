#include "platform/engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <list>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogSink {
    std::mutex mutex;
    bool debugEnabled = false;
    bool quiet = false;
    std::ofstream file;
    std::list<std::pair<int, Log::Listener>> listeners;
    int nextListenerId = 1;
};

LogSink& Sink() {
    static LogSink* sink = new LogSink; // lives for the whole process, also during static destruction
    return *sink;
}

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "[debug] ";
    case LogLevel::Info:
        return "";
    case LogLevel::Warning:
        return "[warning] ";
    case LogLevel::Error:
        return "[error] ";
    case LogLevel::Exception:
        return "[exception] ";
    }
    return "";
}

} // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogSink& sink = Sink();
    std::vector<Listener> listeners;
    {
        std::lock_guard lock(sink.mutex);
        if (level == LogLevel::Debug && !sink.debugEnabled) {
            return;
        }
        std::string line = std::string(Prefix(level)) + std::string(text) + "\n";
        if (!sink.quiet) {
            std::fwrite(line.data(), 1, line.size(), stderr);
        }
        if (sink.file.is_open()) {
            sink.file << line;
            sink.file.flush();
        }
        for (auto& entry : sink.listeners) {
            listeners.push_back(entry.second);
        }
    }
    for (auto& listener : listeners) {
        listener(level, text);
    }
}

void Log::Debug(std::string_view text) {
    Write(LogLevel::Debug, text);
}
void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Exception(std::string_view where, std::string_view what) {
    std::string line(where);
    line += ": ";
    line += what;
    Write(LogLevel::Exception, line);
}

void Log::SetDebugEnabled(bool on) {
    std::lock_guard lock(Sink().mutex);
    Sink().debugEnabled = on;
}

bool Log::DebugEnabled() {
    std::lock_guard lock(Sink().mutex);
    return Sink().debugEnabled;
}

void Log::SetFile(const std::string& path) {
    std::lock_guard lock(Sink().mutex);
    Sink().file.close();
    if (!path.empty()) {
        Sink().file.open(path, std::ios::app);
    }
}

void Log::SetQuiet(bool quiet) {
    std::lock_guard lock(Sink().mutex);
    Sink().quiet = quiet;
}

std::function<void()> Log::AddListener(Listener listener) {
    std::lock_guard lock(Sink().mutex);
    int id = Sink().nextListenerId++;
    Sink().listeners.emplace_back(id, std::move(listener));
    return [id] {
        std::lock_guard lock(Sink().mutex);
        Sink().listeners.remove_if([id](const auto& entry) { return entry.first == id; });
    };
}

struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<Line> lines;
};

LogCapture::LogCapture() : state_(std::make_shared<State>()) {
    std::weak_ptr<State> weak = state_;
    remove_ = Log::AddListener([weak](LogLevel level, std::string_view text) {
        if (auto state = weak.lock()) {
            std::lock_guard lock(state->mutex);
            state->lines.push_back({level, std::string(text)});
        }
    });
}

LogCapture::~LogCapture() {
    remove_();
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(state_->mutex);
    return state_->lines;
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

size_t LogCapture::Count(std::string_view fragment) const {
    std::lock_guard lock(state_->mutex);
    return static_cast<size_t>(std::count_if(state_->lines.begin(), state_->lines.end(), [&](const Line& line) {
        return line.text.find(fragment) != std::string::npos;
    }));
}

std::string LogCapture::All() const {
    std::lock_guard lock(state_->mutex);
    std::string all;
    for (const auto& line : state_->lines) {
        all += line.text;
        all += '\n';
    }
    return all;
}

} // namespace engine
