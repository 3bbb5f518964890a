// The piggy bank popup ("StatePiggyBank"): the bank's content and the offer to break it. From
// PiggyBankController::CAN_BUY coins the break button pays the whole content out; below that
// an inert look-alike stands in for it and floats a hint up when tapped.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/screens/GameState.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class ButtonGrayScale;
class UiProgressBar;

class StatePiggyBank : public GameState {
public:
    struct Values {
        // When true, the next entry shows without the enter animation and without sound.
        bool ShouldShowWithoutAnim = false;

        bool operator==(const Values&) const = default;
    };

    static Values values;

    static void ResetValues() { values = {}; }

    // The inert button's hint: how far it floats up, how long, and when it starts fading.
    static constexpr float INSTRUCTION_RISE = 60.0f;
    static constexpr float INSTRUCTION_RISE_DURATION = 1.0f;
    static constexpr float INSTRUCTION_FADE_DELAY = 0.7f;
    static constexpr float INSTRUCTION_FADE_DURATION = 0.3f;
    // Greyscale and brightness of the break button while the bank cannot be broken.
    static constexpr float LOCKED_GRAYSCALE = 1.0f;
    static constexpr float LOCKED_BRIGHTNESS = 2.0f;

    static constexpr const char* MESSAGE_FULL = "Piggy Bank is full\nBreak it now for best deal!";
    static constexpr const char* MESSAGE_CAN_BREAK = "Break Piggy Bank to collect golds\nor save more golds for best deal!";
    static constexpr const char* MESSAGE_SAVE_MORE = "Add at least 300 golds to the\nPiggy Bank to buy it at a great deal!";

    // Scene references.
    engine::Ref<engine::Text> QuantityText;
    // Filled to content / PiggyBankController::MAX.
    engine::Ref<UiProgressBar> ProgressImage;
    // "content/600" over the bar; optional.
    engine::Ref<engine::Text> ProgressLabel;
    engine::Ref<engine::Text> Content;
    engine::Ref<engine::Button> IAPPiggyBank;
    engine::Ref<engine::GameObject> FakeButton;
    engine::Ref<engine::Text> InstructionText;
    engine::Ref<engine::RectTransform> InstructionRect;
    engine::Ref<ButtonGrayScale> _ButtonGrayScale;
    engine::Ref<engine::Text> _TextPrice;
    // The label's own colour and its grey, captured on the first entry.
    engine::Color originColor = engine::Color::Clear();
    engine::Color grayScaleColor = engine::Color::Clear();
    // The hint's resting anchored position (z unused).
    engine::Vector3 instructionTextOriginalAnchorPos;

    void OnEnter(bool isAnim = true) override;
    void OnExit(bool isAnim = true) override;

    // Bound to the inert button, the break button and the close button.
    void OnFakeButtonClicked();
    void OnPurchasePiggyBank();
    void OnCloseClicked();

    // The message for a bank holding `content` coins.
    static std::string MessageFor(int content);

private:
    void ResetInstruction(float alpha);
    void ShowBreakable(bool breakable);
};

inline StatePiggyBank::Values StatePiggyBank::values;
