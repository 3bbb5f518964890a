/*
 * Logs the requested address behind a fixed text and opens nothing.
 */
#include "game/screens/LinkOpener.h"

#include "engine/core/Log.h"

void LinkOpener::Open(const std::string& address) { engine::Log::Warning(std::string(NO_OPENER) + address); }
