/*
 * Finds the button that shows a given label among those a pointer can really reach, and taps it
 * with a press spread over several frames. Press is the entry, called once before each frame: it
 * waits out the look, lets Find test the buttons and queues the pointer down, and its later calls
 * queue the pointer up. Labels and captions both go through Read, so they are compared in one
 * spelling.
 */
#include "app/bot/ScreenPlayer.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/screens/GameState.h"

namespace brimvale {
namespace {

// The visible words of a rich text: tags dropped.
std::string Plain(const std::string& rich) {
    // The closing bracket is tested after the append, so it is dropped with its tag. An opening
    // bracket that never closes drops the rest of the text.
    std::string plain;
    bool inTag = false;
    for (char c : rich) {
        if (c == '<') inTag = true;
        if (!inTag) plain += c;
        if (c == '>') inTag = false;
    }
    return plain;
}

engine::Vector2 Centre(const engine::Button& button) {
    const auto corners = engine::RectTransform::Of(button.GetGameObject()).GetWorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

bool OnTop(const engine::Button& button) {
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events) return false;
    const engine::GameObject* top = events->RaycastTop(Centre(button));
    if (!top) return false;
    // The ray may meet a caption or icon lying on the button, so a child of the button counts as
    // the button itself.
    return top == &button.GetGameObject() || top->GetTransform().IsChildOf(button.GetTransform());
}

bool Tappable(const engine::Button& button) {
    if (!button.GetGameObject().ActiveInHierarchy() || !button.Enabled() || !button.IsInteractable()) return false;
    return OnTop(button);
}

// `label` as Read reads it.
bool Shows(const engine::Button& button, const std::string& label) {
    const std::vector<std::string> labels = ScreenPlayer::LabelsOf(button);
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

}  // namespace

std::string ScreenPlayer::Read(const std::string& text) {
    std::string words;
    bool apart = false;
    for (const unsigned char c : text) {
        if (c == '\'') continue;
        if (!std::isalnum(c)) {
            // A gap is only noted here and written before the next letter or digit, so signs at
            // either end leave no space, and the comma and space of "No, thanks" make one.
            apart = !words.empty();
            continue;
        }
        if (apart) words += ' ';
        apart = false;
        words += static_cast<char>(std::tolower(c));
    }
    return words;
}

std::vector<std::string> ScreenPlayer::LabelsOf(const engine::Button& button) {
    std::vector<std::string> labels;
    const engine::GameObject& object = button.GetGameObject();
    for (const engine::Text* text : object.GetComponentsInChildren<engine::Text>()) {
        std::string words = Read(Plain(text->GetText()));
        if (!words.empty()) labels.push_back(words);
    }
    for (const engine::Image* image : object.GetComponentsInChildren<engine::Image>()) {
        if (const auto& sprite = image->GetSprite()) labels.push_back(Read(sprite->Name()));
    }
    return labels;
}

engine::Button* ScreenPlayer::Find(const GameState& screen, const std::string& label) {
    const std::string wanted = Read(label);
    for (engine::Button* button : screen.GetGameObject().GetComponentsInChildren<engine::Button>()) {
        // The whole label must match: "play" does not find a button that reads "play again".
        if (Tappable(*button) && Shows(*button, wanted)) return button;
    }
    return nullptr;
}

void ScreenPlayer::Reset(double now) {
    lookFrom_ = now;
    holdFrames_ = 0;
    lastScreen_ = nullptr;
}

bool ScreenPlayer::Press(const GameState& screen, const std::vector<std::string>& labels, engine::Input& input,
                         double now) {
    // With HOLD_FRAMES at 2, the call that presses sets 2, the next leaves 1, and the one after
    // reaches 0 and lifts the finger where it went down, whatever screen is in front by then.
    if (holdFrames_ > 0) {
        if (--holdFrames_ == 0) input.QueuePointerUp(fingerAt_);
        return true;
    }
    if (&screen != lastScreen_) {
        lastScreen_ = &screen;
        lookFrom_ = now;
    }
    if (now - lookFrom_ < LOOK_TIME) return false;
    for (const std::string& label : labels) {
        const engine::Button* button = Find(screen, label);
        if (!button) continue;
        fingerAt_ = Centre(*button);
        input.QueuePointerDown(fingerAt_);
        holdFrames_ = HOLD_FRAMES;
        // The next press on this screen comes after another look.
        lookFrom_ = now;
        return true;
    }
    return false;
}

}  // namespace brimvale
