/*
 * Builds UI tweens from small property types, each naming a target type, a value type and a way to
 * get and set it. UiDriver blends any such property, and the Do functions only choose one and pass
 * it through MakeRect or MakeOn to the current engine's tween manager. Begin has to run before
 * Apply, because it captures the start value that Apply blends from; a tween therefore starts from
 * the value at that moment, not from the one at creation.
 */
#include "engine/ui/UiTweens.h"

#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shape.h"

namespace engine {
namespace {

struct AnchoredPosition {
    using Target = RectTransform;
    using Value = Vector2;
    static Vector2 Get(const RectTransform& r) { return r.AnchoredPosition(); }
    static void Set(RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); }
};

// The member pointer fixes the axis at compile time. Set reads the current position and changes
// one number, so the other axis keeps whatever it has by then: writing 50 to x of (10, 20) gives
// (50, 20).
template <float Vector2::*Axis>
struct AnchoredAxis {
    using Target = RectTransform;
    using Value = float;
    static float Get(const RectTransform& r) { return r.AnchoredPosition().*Axis; }
    static void Set(RectTransform& r, float v) {
        Vector2 p = r.AnchoredPosition();
        p.*Axis = v;
        r.SetAnchoredPosition(p);
    }
};

struct SizeDelta {
    using Target = RectTransform;
    using Value = Vector2;
    static Vector2 Get(const RectTransform& r) { return r.SizeDelta(); }
    static void Set(RectTransform& r, Vector2 v) { r.SetSizeDelta(v); }
};

struct AnchorMin {
    using Target = RectTransform;
    using Value = Vector2;
    static Vector2 Get(const RectTransform& r) { return r.AnchorMin(); }
    static void Set(RectTransform& r, Vector2 v) { r.SetAnchorMin(v); }
};

struct AnchorMax {
    using Target = RectTransform;
    using Value = Vector2;
    static Vector2 Get(const RectTransform& r) { return r.AnchorMax(); }
    static void Set(RectTransform& r, Vector2 v) { r.SetAnchorMax(v); }
};

struct Pivot {
    using Target = RectTransform;
    using Value = Vector2;
    static Vector2 Get(const RectTransform& r) { return r.Pivot(); }
    static void Set(RectTransform& r, Vector2 v) { r.SetPivot(v); }
};

struct GroupAlpha {
    using Target = CanvasGroup;
    using Value = float;
    static float Get(const CanvasGroup& g) { return g.Alpha(); }
    static void Set(CanvasGroup& g, float v) { g.SetAlpha(v); }
};

struct GraphicAlpha {
    using Target = Graphic;
    using Value = float;
    static float Get(const Graphic& g) { return g.GetColor().a; }
    // The colour is read afresh on each write, so a change made to red, green or blue during the
    // fade is kept.
    static void Set(Graphic& g, float v) {
        Color c = g.GetColor();
        c.a = v;
        g.SetColor(c);
    }
};

struct GraphicColor {
    using Target = Graphic;
    using Value = Color;
    static Color Get(const Graphic& g) { return g.GetColor(); }
    static void Set(Graphic& g, Color v) { g.SetColor(v); }
};

struct FillAmount {
    using Target = Image;
    using Value = float;
    static float Get(const Image& i) { return i.FillAmount(); }
    static void Set(Image& i, float v) { i.SetFillAmount(v); }
};

struct ArcFill {
    using Target = Shape;
    using Value = float;
    static float Get(const Shape& s) { return s.ArcFill(); }
    static void Set(Shape& s, float v) { s.SetArcFill(v); }
};

// The driver holds a handle: a rect transform's tween targets its Transform, which may outlive
// the component.
template <typename Property>
class UiDriver final : public TweenDriver {
public:
    using Target = typename Property::Target;
    using Value = typename Property::Value;

    // Until Begin has run, end may be an offset and not yet a final value.
    UiDriver(Target& target, Value end) : target_(target), end_(end) {}

    // A relative end is turned into an absolute one: start 30 and end 20 make end_ 50. As end_ is
    // overwritten, a relative Begin must run only once per driver.
    void Begin(bool relative) override {
        Target* target = target_.Get();
        if (!target) return;
        start_ = Property::Get(*target);
        if (relative) end_ = start_ + end_;
    }

    // The blend gives the start at t = 0 and the end at t = 1, and runs past them when t leaves
    // that range. Each increment shifts the result by one whole span: from 10 to 30 at t = 0.5
    // with increment 2 gives 20 + 20 * 2 = 60.
    void Apply(float t, int increment) override {
        Target* target = target_.Get();
        if (!target) return;
        Value value = start_ * (1.0f - t) + end_ * t;
        if (increment != 0) value = value + (end_ - start_) * static_cast<float>(increment);
        Property::Set(*target, value);
    }

private:
    Ref<Target> target_;
    Value start_{};
    Value end_{};
};

// Values are written to the rect transform, while the tween is filed under its Transform. The two
// can end at different times, so the driver's own handle decides whether a write still happens.
template <typename Property>
Tween MakeRect(RectTransform& rect, typename Property::Value end, float duration) {
    auto driver = std::make_unique<UiDriver<Property>>(rect, end);
    return Engine::Current().Tweens().Create(std::move(driver), duration).SetTarget(rect.GetTransform());
}

// The property must be named by the caller, as it can't be deduced from the target argument. Here
// the object written to is also the tween's target.
template <typename Property>
Tween MakeOn(typename Property::Target& target, typename Property::Value end, float duration) {
    auto driver = std::make_unique<UiDriver<Property>>(target, end);
    return Engine::Current().Tweens().Create(std::move(driver), duration).SetTarget(target);
}

}  // namespace

Tween DoAnchorPos(RectTransform& rect, Vector2 end, float duration) {
    return MakeRect<AnchoredPosition>(rect, end, duration);
}

Tween DoAnchorPosX(RectTransform& rect, float end, float duration) {
    return MakeRect<AnchoredAxis<&Vector2::x>>(rect, end, duration);
}

// Can run beside DoAnchorPosX on one rect, since each leaves the other axis alone. DoAnchorPos
// writes both axes, so together with either of them the last write wins.
Tween DoAnchorPosY(RectTransform& rect, float end, float duration) {
    return MakeRect<AnchoredAxis<&Vector2::y>>(rect, end, duration);
}

Tween DoSizeDelta(RectTransform& rect, Vector2 end, float duration) { return MakeRect<SizeDelta>(rect, end, duration); }

Tween DoAnchorMin(RectTransform& rect, Vector2 end, float duration) { return MakeRect<AnchorMin>(rect, end, duration); }

Tween DoAnchorMax(RectTransform& rect, Vector2 end, float duration) { return MakeRect<AnchorMax>(rect, end, duration); }

Tween DoPivot(RectTransform& rect, Vector2 end, float duration) { return MakeRect<Pivot>(rect, end, duration); }

Tween DoFade(CanvasGroup& group, float end, float duration) { return MakeOn<GroupAlpha>(group, end, duration); }

Tween DoFade(Graphic& graphic, float end, float duration) { return MakeOn<GraphicAlpha>(graphic, end, duration); }

// Alpha is blended along with the colour, so a DoFade on the same graphic at the same time writes
// the same alpha, and the later write of the two stands.
Tween DoColor(Graphic& graphic, Color end, float duration) { return MakeOn<GraphicColor>(graphic, end, duration); }

// The blended value isn't clamped on its way to the image.
Tween DoFillAmount(Image& image, float end, float duration) { return MakeOn<FillAmount>(image, end, duration); }

Tween DoArcFill(Shape& shape, float end, float duration) { return MakeOn<ArcFill>(shape, end, duration); }

}  // namespace engine
