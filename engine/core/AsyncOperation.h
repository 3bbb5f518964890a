// Progress of a scene loading in the background. Progress stops at 0.9 while activation is
// held back, and reaches 1 when the scene has become the active one.
#pragma once

#include <functional>
#include <utility>

namespace engine {

class AsyncOperation {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool AllowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    // Runs once, when the operation is done.
    void OnCompleted(std::function<void()> callback) { completed_ = std::move(callback); }

private:
    friend class SceneManager;

    float progress_ = 0.0f;
    bool done_ = false;
    bool allowActivation_ = true;
    std::function<void()> completed_;
};

}  // namespace engine
