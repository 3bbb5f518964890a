// The special offer popup ("StateSpecialOffer"): the bundle of the current special offer period,
// the beginner bundle or the no-ads bundle, with the period's count-down.
#pragma once

#include <array>
#include <memory>

#include "engine/core/Ref.h"
#include "game/screens/GameState.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

class StateSpecialOffer : public GameState {
public:
    struct Values {
        // When true, the next entry shows without the enter animation; cleared by it.
        bool ShouldShowWithoutAnim = false;

        bool operator==(const Values&) const = default;
    };

    static Values values;

    static void ResetValues() { values = {}; }

    // Scene references: the no-ads bundle's and the beginner bundle's content, the picture on
    // top (element 0 of the sprites for the beginner bundle, 1 for the no-ads bundle) and the
    // count-down copied from the home screen.
    engine::Ref<engine::GameObject> RemoveAdpart;
    engine::Ref<engine::GameObject> MicsPart;
    engine::Ref<engine::Image> ImagePopUp;
    std::array<std::shared_ptr<const engine::Sprite>, 2> _spritePopups{};
    engine::Ref<engine::Text> TimeLeft;

    void OnEnter(bool isAnim = true) override;
    void OnExit(bool isAnim = true) override;
    void Update() override;

    void OnCloseClick();
    // Takes the no-ads bundle: no ads and 200 coins.
    void OnBoughtRemoveAdSpecial();
    // Takes the beginner bundle: 200 coins and 5 of each booster.
    void OnBoughtMics();
    void OnClickRemove();
};

inline StateSpecialOffer::Values StateSpecialOffer::values;
