// Framework utilities the screens and the save files share: tween groups by id, and the device
// identity and save location, each read from the engine once per run.
#pragma once

#include <string>

namespace VUzizuzezo {

class Utility {
public:
    Utility() = delete;

    // Restarts every tween under `tweenId` from its very beginning, delays included.
    static void PlayAnimation(const std::string& tweenId);
    // Pauses every tween under `tweenId`.
    static void StopAnimation(const std::string& tweenId);

    // The engine's device identifier, read on first use and then kept for the run.
    static const std::string& GetUDID();
    // The data directory with exactly one trailing "/", read on first use and then kept.
    // Empty when the run keeps no files.
    static const std::string& GetSavePath();

    // A new engine run starts with a fresh cache.
    static void ResetCache();

private:
    inline static std::string sDeviceUDID;
    inline static std::string sSavePath;
};

}  // namespace VUzizuzezo
