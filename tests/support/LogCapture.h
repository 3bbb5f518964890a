// Collects the log lines written while it lives, for tests that check what was reported.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace test {

// Listens to the log for its whole lifetime and stores each message as its own string with its
// level. A mutex guards the list, so lines may arrive from another thread while a test reads.
// Copying is barred because the listener holds this object's address.
class LogCapture {
public:
    LogCapture()
        : id_(engine::Log::AddListener([this](engine::LogLevel level, std::string_view message) {
              std::lock_guard lock(mutex_);
              lines_.emplace_back(level, std::string(message));
          })) {}
    ~LogCapture() { engine::Log::RemoveListener(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines(engine::LogLevel level) const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> result;
        for (const auto& [lineLevel, text] : lines_) {
            if (lineLevel == level) result.push_back(text);
        }
        return result;
    }

    int Count(engine::LogLevel level) const { return static_cast<int>(Lines(level).size()); }
    void Clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<engine::LogLevel, std::string>> lines_;
    // Declared last, so the mutex and the list already exist when its initialiser registers the
    // listener.
    int id_ = 0;
};

}  // namespace test
