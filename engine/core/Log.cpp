/*
 * Filters each message by level, writes it to stderr and to an append-mode file, then hands it to
 * the listeners. All settings sit in one process-wide state behind one mutex, so a change made on
 * one thread applies to the next line written on another. Listeners run from a copy, after the
 * lock is released.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <mutex>
#include <utility>
#include <vector>

namespace engine::Log {
namespace {

struct LogState {
    std::mutex mutex;
    bool diagnostic = true;
    bool toStderr = true;
    std::ofstream file;
    int nextListenerId = 1;
    std::vector<std::pair<int, Listener>> listeners;
};

LogState& State() {
    // Built on first use, so logging also works from the constructors of other static objects.
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}

}  // namespace

void Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    std::vector<std::pair<int, Listener>> listeners;
    {
        std::lock_guard lock(s.mutex);
        if (level == LogLevel::Info && !s.diagnostic) return;
        if (s.toStderr) {
            // A string_view need not end in a null character, so its length is passed as the
            // precision.
            std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()),
                         message.data());
        }
        if (s.file.is_open()) {
            s.file << Prefix(level) << message << '\n';
            s.file.flush();
        }
        listeners = s.listeners;
    }
    // With the lock released, a listener may itself log or add and remove listeners without
    // deadlock. One removed meanwhile can still receive this line from the copy.
    for (auto& entry : listeners) entry.second(level, message);
}

void Info(std::string_view message) { Write(LogLevel::Info, message); }
void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Error(std::string_view message) { Write(LogLevel::Error, message); }

void SetDiagnosticEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().diagnostic = enabled;
}

bool IsDiagnosticEnabled() {
    std::lock_guard lock(State().mutex);
    return State().diagnostic;
}

void SetFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) s.file.close();
    if (path.empty()) return;
    s.file.open(path, std::ios::app);
    if (!s.file.is_open()) std::fprintf(stderr, "error: cannot open log file %s\n", path.c_str());
}

void SetStderrEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().toStderr = enabled;
}

int AddListener(Listener listener) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextListenerId++;
    s.listeners.emplace_back(id, std::move(listener));
    return id;
}

void RemoveListener(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine::Log
