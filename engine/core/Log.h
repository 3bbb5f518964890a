// The engine's log. Diagnostic lines can be switched off (the game does so when its scene
// starts); warnings and errors are always written. Lines go to stderr and, once a file is set,
// to the log file in the data directory. Safe to call from any thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

namespace Log {

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Write(LogLevel level, std::string_view message);

void SetDiagnosticEnabled(bool enabled);
bool IsDiagnosticEnabled();
// Also writes every line to this file (appending); an empty path stops file output.
void SetFile(const std::string& path);
// Mirrors lines to stderr; on by default.
void SetStderrEnabled(bool enabled);

using Listener = std::function<void(LogLevel, std::string_view)>;
// Registers a listener that sees every line written (tests use it to observe messages).
int AddListener(Listener listener);
void RemoveListener(int id);

}  // namespace Log
}  // namespace engine
