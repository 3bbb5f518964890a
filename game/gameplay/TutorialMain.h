// The instruction panel of level 0's tutorial: the first text when the tutorial starts, praise
// and the second text after the first match, and the fade-out at the clear.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class TutorialMain : public engine::Component {
public:
    static constexpr float FADE_DURATION = 0.3f;
    // How long the praise image stays before the second text.
    static constexpr float PRAISE_HOLD = 1.0f;
    // The praise pops in past its size, dips below it and settles.
    static constexpr float PRAISE_POP_SCALE = 1.2f;
    static constexpr float PRAISE_DIP_SCALE = 0.9f;
    static constexpr float PRAISE_DIP_DURATION = 0.2f;
    static constexpr float PRAISE_SETTLE_DURATION = 0.1f;
    static constexpr const char* PRAISE_TEXT = "Great!";

    // Scene references: the panel, its label and the praise image.
    engine::Ref<engine::CanvasGroup> TutInstruction;
    engine::Ref<engine::Text> TextTutInstruction;
    engine::Ref<engine::Image> Compliment;
    // Scene-editable texts.
    std::string TutInstructionContent1 = "Tap three identical objects to match!";
    std::string TutInstructionContent2 = "Match all objects to win the level!";
    engine::Sequence _tutSequence;

    // Fades the panel in with the first text.
    void ShowTutAnimation1();
    // Praise, then the second text.
    void ShowTutAnimation2();
    // Fades the panel out (at the clear).
    void EndTut();
    // Stops everything and hides the panel and the praise image (at each level start).
    void ResetTut();

    // A TutorialMain with its instruction panel and praise image (a star behind a "Great!"
    // ribbon), both hidden, on a new object filling `gameCanvas`, the in-game screen's canvas.
    static TutorialMain& Create(engine::RectTransform& gameCanvas);

private:
    // Fades the praise as a whole: through its canvas group when it has one (an image with
    // children), otherwise the image itself.
    engine::Tween FadePraise(float end, float duration) const;
    void ShowPraise(bool visible) const;
};
