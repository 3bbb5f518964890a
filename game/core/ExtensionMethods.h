// Small helpers the game's screens and gameplay share: in-place shuffling with the shared
// generator, alpha changes on anything coloured and the panel slides of the in-game screen.
#pragma once

#include <concepts>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Ease.h"
#include "game/screens/eDirection.h"

namespace engine {
class RectTransform;
}  // namespace engine

// Anything with a readable and writable colour (UI images, texts).
template <typename G>
concept Colored = requires(G& graphic, const G& constGraphic, engine::Color color) {
    { constGraphic.GetColor() } -> std::convertible_to<engine::Color>;
    graphic.SetColor(color);
};

class ExtensionMethods {
public:
    ExtensionMethods() = delete;

    // The shared generator every shuffle draws from, so a seeded run repeats.
    static engine::Random& rng();

    // Shuffles in place: for n from the length down to 2, swaps element n - 1 with a uniformly
    // drawn element in [0, n - 1].
    template <typename T>
    static void Shuffle(std::vector<T>& list);

    // Keeps red, green and blue and replaces alpha.
    static void SetAlpha(engine::Color& color, float alpha) { color.a = alpha; }
    template <Colored G>
    static void SetAlpha(G& graphic, float alpha);
    template <Colored G>
    static void SetAlpha(G* graphic, float alpha);

    // Slide distance of panels moved in and out of view.
    static constexpr float offset = 1.0f;

    // Panel slides move a panel by whole parent sizes through its anchors, on unscaled time.
    // The anchor offset of `direction` scaled by `offset`.
    static engine::Vector2 DirectionOffset(eDirection direction);
    // Activates the panel at scale 1, puts its anchors one slide away and tweens them to
    // posMin and posMax after `delay`, with `curve` when given, else `ease`. The callback runs
    // when the maximum anchor arrives.
    static void Show(engine::RectTransform& rect, eDirection direction, engine::Vector2 posMin, engine::Vector2 posMax,
                     std::function<void()> callback = {}, const engine::EaseFunction& curve = {},
                     engine::Ease::Type ease = engine::Ease::OutCirc, float duration = 0.4f, float delay = 0.0f);
    // Puts the anchors at posMin and posMax and tweens them one slide away; the callback runs
    // when the minimum anchor arrives.
    static void Hide(engine::RectTransform& rect, eDirection direction, engine::Vector2 posMin, engine::Vector2 posMax,
                     std::function<void()> callback = {}, engine::Ease::Type ease = engine::Ease::InCirc,
                     const engine::EaseFunction& curve = {}, float delay = 0.0f, float duration = 0.4f);
    // Puts the anchors one slide away at once.
    static void HideNoAnim(engine::RectTransform& rect, eDirection direction, engine::Vector2 posMin,
                           engine::Vector2 posMax);
};

template <typename T>
void ExtensionMethods::Shuffle(std::vector<T>& list) {
    int n = static_cast<int>(list.size());
    engine::Random& generator = rng();
    while (n > 1) {
        int k = generator.Range(0, n);
        --n;
        using std::swap;
        swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
    }
}

template <Colored G>
void ExtensionMethods::SetAlpha(G& graphic, float alpha) {
    engine::Color color = graphic.GetColor();
    color.a = alpha;
    graphic.SetColor(color);
}

template <Colored G>
void ExtensionMethods::SetAlpha(G* graphic, float alpha) {
    if (graphic) SetAlpha(*graphic, alpha);
}
