#include "engine/audio/AudioClipWarmer.h"

#include <utility>

#include "engine/audio/AudioClip.h"

namespace engine {

AudioClipWarmer::AudioClipWarmer(std::vector<std::shared_ptr<const AudioClip>> clips)
    : clips_(std::move(clips)), worker_([this](const std::stop_token& stop) { Run(stop, clips_); }) {}

// The worker is asked to stop and joined by its own destructor, before the clips go.
AudioClipWarmer::~AudioClipWarmer() = default;

void AudioClipWarmer::Finish() {
    if (worker_.joinable()) worker_.join();
}

void AudioClipWarmer::Run(const std::stop_token& stop, const std::vector<std::shared_ptr<const AudioClip>>& clips) {
    for (const auto& clip : clips) {
        if (stop.stop_requested()) return;
        if (clip) clip->Prepare();
    }
}

}  // namespace engine
