/*
 * Moves a content rect within a viewport by dragging, by coasting or springing back after release,
 * and by normalized positions set from code. The bounds of both are compared in the viewport's
 * local space, where CalculateOffset finds the correction that brings the content back into range.
 * A drag stores its start and places the content relative to that. LateUpdate measures the
 * velocity during a drag, spends it after release, and last of all reports changes through
 * onValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

float& AxisOf(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float AxisValue(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

// How far content dragged `overStretching` past its end shows, for a view of `viewSize`.
float RubberDelta(float overStretching, float viewSize) {
    // The result nears viewSize without reaching it, and keeps the sign of the pull. In a view of
    // 100, a pull of 100 shows as (1 - 1 / 1.55) * 100, about 35.5.
    return (1.0f - 1.0f / ((std::fabs(overStretching) * 0.55f / viewSize) + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` (the usual smooth-damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Keeps the division below finite when the smoothing time is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True once the step has reached or passed the target; the motion then ends there with zero
    // speed. deltaTime must be above 0, or this would divide 0 by 0; LateUpdate makes sure of it.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = (output - target) / deltaTime;
    }
    return output;
}

}  // namespace

void ScrollRect::SetContent(RectTransform* content) { content_ = Ref<RectTransform>(content); }

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* viewport = viewport_.Get()) return viewport;
    return GetComponent<RectTransform>();
}

void ScrollRect::SetViewport(RectTransform* viewport) { viewport_ = Ref<RectTransform>(viewport); }

void ScrollRect::SetDecelerationRate(float rate) { decelerationRate_ = std::clamp(rate, 0.0f, 1.0f); }

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    RectTransform* viewport = Viewport();
    if (!viewport) return {};
    Rect rect = viewport->GetRect();
    return {rect.Min(), rect.Max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* content = content_.Get();
    RectTransform* viewport = Viewport();
    if (!content || !viewport) return {};
    // GetWorldCorners gives screen pixels, and this inverse brings them into the space ViewBounds
    // uses. For rotated content the result is the box around its corners.
    UiMatrix toView = viewport->ComputeFrame().toScreen.Inverse();
    auto corners = content->GetWorldCorners();
    Bounds bounds{toView.Apply(corners[0]), toView.Apply(corners[0])};
    for (const Vector2& corner : corners) {
        Vector2 p = toView.Apply(corner);
        bounds.min = {std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)};
        bounds.max = {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)};
    }
    // Content smaller than the view counts as filling it, placed by its pivot.
    Bounds view = ViewBounds();
    Vector2 size = bounds.Size();
    Vector2 centre = (bounds.min + bounds.max) * 0.5f;
    Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float excess = AxisValue(view.Size(), axis) - AxisValue(size, axis);
        if (excess <= 0.0f) continue;
        // The pivot decides which side the padding goes to. With a view of 100, content of 60 and
        // pivot 1, the centre moves by -20, so the upper edge stays in place.
        AxisOf(centre, axis) -= excess * (AxisValue(pivot, axis) - 0.5f);
        AxisOf(size, axis) = AxisValue(view.Size(), axis);
    }
    return {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns the shift that would bring the content back over the view after a move by `delta`, and
// zero on an axis that is off or needs none. Content from -50 to 150 in a view from 0 to 100,
// moved by 70, starts at 20, so the offset is -20.
Vector2 ScrollRect::CalculateOffset(const Bounds& view, const Bounds& content, Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == ScrollMovementType::Unrestricted) return offset;
    Vector2 min = content.min;
    Vector2 max = content.max;
    if (horizontal_) {
        min.x += delta.x;
        max.x += delta.x;
        if (min.x > view.min.x) {
            offset.x = view.min.x - min.x;
        } else if (max.x < view.max.x) {
            offset.x = view.max.x - max.x;
        }
    }
    if (vertical_) {
        min.y += delta.y;
        max.y += delta.y;
        if (max.y < view.max.y) {
            offset.y = view.max.y - max.y;
        } else if (min.y > view.min.y) {
            offset.y = view.min.y - min.y;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    if (!content) return;
    Vector2 current = content->AnchoredPosition();
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position != current) content->SetAnchoredPosition(position);
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    float hidden = AxisValue(content.Size(), axis) - AxisValue(view.Size(), axis);
    // With nothing hidden there is no range to divide by, so the answer is one of the two ends.
    if (hidden <= 0.001f) return AxisValue(view.min, axis) > AxisValue(content.min, axis) ? 1.0f : 0.0f;
    // The hidden part below the view as a share of all that is hidden: a view of 100 from 0 over
    // content from -50 to 250 gives 50 / 200 = 0.25.
    return (AxisValue(view.min, axis) - AxisValue(content.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    RectTransform* content = content_.Get();
    if (!content) return;
    Bounds view = ViewBounds();
    Bounds bounds = ContentBounds();
    float hidden = AxisValue(bounds.Size(), axis) - AxisValue(view.Size(), axis);
    // Reverses NormalizedOnAxis: finds where the content's min edge should lie, then moves the
    // content by the difference from where it is. `value` isn't clamped, so 1.5 goes past the end.
    float targetMin = AxisValue(view.min, axis) - value * hidden;
    Vector2 position = content->AnchoredPosition();
    float target = AxisValue(position, axis) + targetMin - AxisValue(bounds.min, axis);
    if (std::fabs(AxisValue(position, axis) - target) <= 0.01f) return;
    AxisOf(position, axis) = target;
    content->SetAnchoredPosition(position);
    AxisOf(velocity_, axis) = 0.0f;
}

Vector2 ScrollRect::NormalizedPosition() const { return {NormalizedOnAxis(0), NormalizedOnAxis(1)}; }

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedOnAxis(position.x, 0);
    SetNormalizedOnAxis(position.y, 1);
}

float ScrollRect::HorizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 0); }
float ScrollRect::VerticalNormalizedPosition() const { return NormalizedOnAxis(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 1); }

Vector2 ScrollRect::ContentSize() const {
    RectTransform* content = content_.Get();
    return content ? content->GetRect().Size() : Vector2::Zero();
}

Vector2 ScrollRect::ViewportSize() const {
    RectTransform* viewport = Viewport();
    return viewport ? viewport->GetRect().Size() : Vector2::Zero();
}

// Drops leftover speed so that a new drag doesn't inherit it.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = Vector2::Zero(); }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* content = content_.Get();
    RectTransform* viewport = Viewport();
    if (!content || !viewport) return;
    // Measured in the viewport because the content moves during the drag, which would shift the
    // pointer's place in the content's own space.
    pointerStartLocal_ = viewport->ScreenToLocal(data.position);
    contentStartPosition_ = content->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* content = content_.Get();
    RectTransform* viewport = Viewport();
    if (!dragging_ || !content || !viewport) return;
    Vector2 pointerDelta = viewport->ScreenToLocal(data.position) - pointerStartLocal_;
    // Working from the start of the drag, not from the last step, keeps corrections from adding
    // up: pulling back past the end brings the content under the pointer again.
    Vector2 position = contentStartPosition_ + pointerDelta;
    Bounds view = ViewBounds();
    // ContentBounds reflects the present position, so the delta is just the part of the move still
    // to be made.
    Vector2 offset = CalculateOffset(view, ContentBounds(), position - content->AnchoredPosition());
    // First pins the content to the end. An elastic view then gives part of that back: 100 past
    // the end in a view of 100 loses 100 and regains about 35.5.
    position += offset;
    if (movementType_ == ScrollMovementType::Elastic) {
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, view.Size().x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, view.Size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2::Zero();
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.Get();
    if (!content || !Viewport()) return;
    float deltaTime = Time::UnscaledDeltaTime();
    Bounds view = ViewBounds();
    Vector2 offset = CalculateOffset(view, ContentBounds(), Vector2::Zero());
    if (deltaTime > 0.0f) {
        if (!dragging_ && (offset != Vector2::Zero() || velocity_ != Vector2::Zero())) {
            Vector2 position = content->AnchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                // A reference into velocity_, so changes to `speed` carry over to the next frame.
                float& speed = AxisOf(velocity_, axis);
                if (movementType_ == ScrollMovementType::Elastic && AxisValue(offset, axis) != 0.0f) {
                    float current = AxisValue(position, axis);
                    AxisOf(position, axis) = SmoothDamp(current, current + AxisValue(offset, axis), speed, elasticity_, deltaTime);
                    if (std::fabs(speed) < 1.0f) speed = 0.0f;
                } else if (inertia_) {
                    // The rate is the share of speed left after one second, whatever the frame
                    // rate: 0.25 leaves half of it after 0.5 seconds.
                    speed *= std::pow(decelerationRate_, deltaTime);
                    // Decay by a factor only creeps towards zero, so slow motion is cut off here
                    // to let the content come to rest.
                    if (std::fabs(speed) < 1.0f) speed = 0.0f;
                    AxisOf(position, axis) += speed * deltaTime;
                } else {
                    speed = 0.0f;
                }
            }
            if (movementType_ == ScrollMovementType::Clamped) {
                // Nothing has been written yet, so the move made in the loop is passed as the
                // delta to catch coasting past an end.
                position += CalculateOffset(view, ContentBounds(), position - content->AnchoredPosition());
            }
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia_) {
            // previousPosition_ still holds the last value recorded by this method, so this has to
            // run before it is refreshed below.
            Vector2 moved = (content->AnchoredPosition() - previousPosition_) / deltaTime;
            // Blends in a share of the new speed to even out jerky input: a frame of 0.02 seconds
            // takes 20 percent. The cap stops long frames from overshooting the measured speed.
            velocity_ = Vector2::LerpUnclamped(velocity_, moved, std::min(deltaTime * 10.0f, 1.0f));
        }
    }
    // Read again because the content may have moved above.
    Bounds contentBounds = ContentBounds();
    Vector2 position = content->AnchoredPosition();
    if (!hasPrevious_ || view != previousView_ || contentBounds != previousContent_ || position != previousPosition_) {
        bool first = !hasPrevious_;
        // Stored before the listeners run, so a scroll made by one of them counts as a change in
        // the next frame. The first pass has nothing to compare with and stays silent.
        previousView_ = view;
        previousContent_ = contentBounds;
        previousPosition_ = position;
        hasPrevious_ = true;
        if (!first) onValueChanged.Invoke(NormalizedPosition());
    }
}

}  // namespace engine
