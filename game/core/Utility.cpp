#include "game/core/Utility.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace VUzizuzezo {

void Utility::PlayAnimation(const std::string& tweenId) { engine::Tweens::Restart(tweenId); }

void Utility::StopAnimation(const std::string& tweenId) { engine::Tweens::Pause(tweenId); }

const std::string& Utility::GetUDID() {
    if (sDeviceUDID.empty()) sDeviceUDID = engine::Engine::Current().DeviceId();
    return sDeviceUDID;
}

const std::string& Utility::GetSavePath() {
    if (!sSavePath.empty()) return sSavePath;
    std::string directory = engine::Engine::Current().DataDirectory();
    while (!directory.empty() && directory.back() == '/') directory.pop_back();
    if (directory.empty()) {
        // No directory (or the file-system root, which is never ours): nothing is cached, so a
        // later engine with a directory is still seen.
        engine::Log::Info("No data directory; save files are not kept this run");
        return sSavePath;
    }
    sSavePath = directory + "/";
    return sSavePath;
}

void Utility::ResetCache() {
    sDeviceUDID.clear();
    sSavePath.clear();
}

}  // namespace VUzizuzezo
