// Makes on-first-use clips on a worker thread, one after another in the order given, so they
// are usually ready before anything plays them. A clip wanted first is made by whoever wants
// it, once: the worker then skips it, or the one who wants it waits for the rest of a making
// already under way. (A deferred clip given to it is only started on its own worker.) The
// destructor stops after the clip in hand and joins the worker.
#pragma once

#include <memory>
#include <stop_token>
#include <thread>
#include <vector>

namespace engine {

class AudioClip;

class AudioClipWarmer {
public:
    explicit AudioClipWarmer(std::vector<std::shared_ptr<const AudioClip>> clips);
    ~AudioClipWarmer();
    AudioClipWarmer(const AudioClipWarmer&) = delete;
    AudioClipWarmer& operator=(const AudioClipWarmer&) = delete;

    // Blocks until the worker has been through every clip (or was stopped).
    void Finish();

private:
    static void Run(const std::stop_token& stop, const std::vector<std::shared_ptr<const AudioClip>>& clips);

    // Only the worker reads it once started.
    std::vector<std::shared_ptr<const AudioClip>> clips_;
    std::jthread worker_;
};

}  // namespace engine
