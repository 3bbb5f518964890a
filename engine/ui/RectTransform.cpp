/*
 * Works out a UI rect and its screen matrix by walking up the ancestors to a root canvas or the
 * screen, and keeps the object's Transform at the matching pivot position. Setters that can move
 * the pivot first call Absorb, then change their fields, then call WriteLocal. Without the first
 * step, a pending outside move of the Transform would be added on top of a newly set position.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

float& AxisOf(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

UiFrame ScreenFrame() {
    return {UiMatrix::Identity(),
            Rect{0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}};
}

}  // namespace

RectTransform& RectTransform::Of(GameObject& object) {
    if (RectTransform* existing = object.GetComponent<RectTransform>()) return *existing;
    return object.AddComponent<RectTransform>();
}

RectTransform& RectTransform::Create(std::string name, Transform& parent) {
    GameObject& object = GameObject::Create(std::move(name), parent);
    return Of(object);
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    Absorb();
    anchorMin_ = anchor;
    WriteLocal();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    Absorb();
    anchorMax_ = anchor;
    WriteLocal();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Absorb();
    anchorMin_ = min;
    anchorMax_ = max;
    WriteLocal();
}

void RectTransform::SetPivot(Vector2 pivot) {
    Absorb();
    pivot_ = pivot;
    WriteLocal();
}

Vector2 RectTransform::AnchoredPosition() const {
    // Before the first SyncTransform there is no written position to compare with, so the stored
    // value stands alone. Afterwards the Transform's drift from lastLocal_ counts as well: stored
    // 10, last written at 50 and now at 57 gives 17.
    if (!tracking_) return anchored_;
    Vector3 local = GetTransform().LocalPosition();
    return anchored_ + Vector2{local.x - lastLocal_.x, local.y - lastLocal_.y};
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Absorb();
    anchored_ = position;
    WriteLocal();
}

// The pivot's place doesn't depend on sizeDelta_, so the Transform needs no write; the rect grows
// around its pivot.
void RectTransform::SetSizeDelta(Vector2 size) { sizeDelta_ = size; }

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }

void RectTransform::SetOffsetMin(Vector2 offset) {
    Absorb();
    Vector2 change = offset - OffsetMin();
    // Moving the lower-left corner by `change` shrinks the size by as much, and shifting the pivot
    // by (1 - pivot) of it holds the upper-right corner still. With pivot 0.5 and a change of 10,
    // the size loses 10 and the pivot moves 5.
    sizeDelta_ -= change;
    anchored_ += Vector2::Scale(change, Vector2::One() - pivot_);
    WriteLocal();
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    Absorb();
    Vector2 change = offset - OffsetMax();
    // The mirror case: the pivot takes its own share of the change, which holds the lower-left
    // corner still.
    sizeDelta_ += change;
    anchored_ += Vector2::Scale(change, pivot_);
    WriteLocal();
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    int i = axis == RectAxis::Horizontal ? 0 : 1;
    Vector2 parentSize = ParentFrame().rect.Size();
    // Solves the size formula for the delta: a parent 300 wide, anchors 0 and 1 and a wanted size
    // of 200 give 200 - 300 = -100.
    AxisOf(sizeDelta_, i) = size - AxisOf(parentSize, i) * (AxisOf(anchorMax_, i) - AxisOf(anchorMin_, i));
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    Absorb();
    struct {
        Vector2 anchorMin;
        Vector2 anchorMax;
        Vector2 sizeDelta;
    } before{anchorMin_, anchorMax_, sizeDelta_};
    int axis = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
    bool fromEnd = edge == RectEdge::Top || edge == RectEdge::Right;
    float anchor = fromEnd ? 1.0f : 0.0f;
    AxisOf(anchorMin_, axis) = anchor;
    AxisOf(anchorMax_, axis) = anchor;
    AxisOf(sizeDelta_, axis) = size;
    float pivot = AxisOf(pivot_, axis);
    // With both anchors on one edge, this is the pivot's signed distance from it. From the right,
    // inset 10, size 100 and pivot 0.5 give -10 - 50 = -60, so the right edge lies at -10.
    float position = fromEnd ? -inset - size * (1.0f - pivot) : inset + size * pivot;
    // Has to be tested before anchored_ is overwritten, or the position would always seem
    // unchanged. Until tracking_ is set the write goes ahead even for equal values, as the
    // Transform hasn't been placed yet.
    bool unchanged = anchorMin_ == before.anchorMin && anchorMax_ == before.anchorMax &&
                     sizeDelta_ == before.sizeDelta && AxisOf(anchored_, axis) == position;
    AxisOf(anchored_, axis) = position;
    // Layout groups pin their children every frame; unchanged values skip the Transform write.
    if (unchanged && tracking_) return;
    WriteLocal();
}

void RectTransform::SetInsetFromParentEdge(RectEdge edge, float inset) {
    int axis = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
    SetInsetAndSizeFromParentEdge(edge, inset, AxisOf(sizeDelta_, axis));
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
    UiFrame frame = ComputeFrame();
    const Rect& r = frame.rect;
    return {frame.toScreen.Apply({r.x, r.y}), frame.toScreen.Apply({r.x, r.YMax()}),
            frame.toScreen.Apply({r.XMax(), r.YMax()}), frame.toScreen.Apply({r.XMax(), r.y})};
}

Vector2 RectTransform::ScreenPosition() const { return ComputeFrame().toScreen.Apply(Vector2::Zero()); }

void RectTransform::SetScreenPosition(Vector2 screenPoint) {
    Absorb();
    UiFrame parent = ParentFrame();
    Vector2 local = parent.toScreen.Inverse().Apply(screenPoint);
    // The anchor point that the anchored position is measured from; subtracting it reverses
    // PivotPositionIn.
    Vector2 reference = parent.rect.Min() + Vector2::Scale(parent.rect.Size(), Lerp(anchorMin_, anchorMax_, pivot_));
    anchored_ = local - reference;
    WriteLocal();
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    return ComputeFrame().toScreen.Inverse().Apply(screenPoint);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    UiFrame frame = ComputeFrame();
    // A matrix without an inverse, as from a scale of 0, covers no area, so no point counts as
    // inside.
    if (!frame.toScreen.Invertible()) return false;
    return frame.rect.Contains(frame.toScreen.Inverse().Apply(screenPoint));
}

const Canvas* RectTransform::DrivingCanvas() const {
    const Canvas* canvas = GetComponent<Canvas>();
    // A nested canvas is laid out by its anchors like other elements; just a root canvas supplies
    // its own frame.
    return canvas && canvas->IsRootCanvas() ? canvas : nullptr;
}

// Recurses upwards until a root canvas or the screen supplies a frame, so the cost grows with
// depth. Ancestors without a RectTransform are skipped, and their scale and rotation with them.
UiFrame RectTransform::ComputeFrame() const {
    if (const Canvas* canvas = DrivingCanvas()) return canvas->RootFrame();
    UiFrame parent = ParentFrame();
    return {parent.toScreen * LocalMatrixIn(parent.rect), RectIn(parent.rect.Size())};
}

UiFrame RectTransform::ParentFrame() const {
    RectTransform* parent = ParentRectTransform();
    return parent ? parent->ComputeFrame() : ScreenFrame();
}

RectTransform* RectTransform::ParentRectTransform() const {
    for (Transform* t = GetTransform().Parent(); t; t = t->Parent()) {
        if (auto* rect = t->GetGameObject().GetComponent<RectTransform>()) return rect;
    }
    return nullptr;
}

Canvas* RectTransform::GetCanvas() const { return GetGameObject().GetComponentInParent<Canvas>(); }

Rect RectTransform::RectIn(Vector2 parentSize) const {
    Vector2 size = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
    // With the origin at the pivot, a size of 200 x 100 and pivot (0.5, 0) give x -100 and y 0.
    return {-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
}

Vector2 RectTransform::PivotPositionIn(const Rect& parentRect) const {
    return parentRect.Min() + Vector2::Scale(parentRect.Size(), Lerp(anchorMin_, anchorMax_, pivot_)) +
           AnchoredPosition();
}

UiMatrix RectTransform::LocalMatrixIn(const Rect& parentRect) const {
    const Transform& transform = GetTransform();
    Vector3 scale = transform.LocalScale();
    float degrees = transform.LocalEulerAngles().z;
    return UiMatrix::Trs(PivotPositionIn(parentRect), degrees, {scale.x, scale.y});
}

void RectTransform::SyncTransform(const Rect& parentRect) {
    // Without this, resetting lastLocal_ below would drop a pending outside move from anchored_,
    // and the next pass would put the element back.
    Absorb();
    Vector2 target = PivotPositionIn(parentRect);
    Transform& transform = GetTransform();
    Vector3 local = transform.LocalPosition();
    if (local.x != target.x || local.y != target.y) transform.SetLocalPosition({target.x, target.y, local.z});
    lastLocal_ = target;
    tracking_ = true;
}

void RectTransform::Absorb() {
    if (!tracking_) return;
    // Must come before lastLocal_ is renewed, because AnchoredPosition measures the move against
    // the old value.
    anchored_ = AnchoredPosition();
    Vector3 local = GetTransform().LocalPosition();
    lastLocal_ = {local.x, local.y};
}

void RectTransform::WriteLocal() {
    if (DrivingCanvas()) return;
    SyncTransform(ParentFrame().rect);
}

}  // namespace engine
