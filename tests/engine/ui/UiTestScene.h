// A headless engine with a screen and helpers to build UI trees and drive the pointer the way
// a finger does (events apply on the next frame).
#pragma once

#include <string>

#include "engine/app/HeadlessHarness.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Rect.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

class UiTestScene {
public:
    explicit UiTestScene(int width = 1080, int height = 1920) { engine::Screen::SetSize(width, height); }

    engine::HeadlessHarness& Harness() { return harness_; }
    void Step(int frames = 1) { harness_.Step(frames); }

    // A root canvas scaled from the 1080 x 1920 reference.
    engine::Canvas& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0, float match = 0.0f) {
        engine::GameObject& object = engine::GameObject::Create(name);
        auto& canvas = object.AddComponent<engine::Canvas>();
        canvas.SetSortingOrder(sortingOrder);
        object.AddComponent<engine::CanvasScaler>().SetMatchWidthOrHeight(match);
        return canvas;
    }

    engine::EventSystem& MakeEventSystem() {
        return engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    }

    // A child rect with point anchors at `anchor`, pivot at its centre.
    static engine::RectTransform& Child(engine::Component& parent, const std::string& name, engine::Vector2 position,
                                        engine::Vector2 size, engine::Vector2 anchor = {0.5f, 0.5f}) {
        engine::RectTransform& rect = engine::RectTransform::Create(name, parent.GetTransform());
        rect.SetAnchors(anchor, anchor);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }

    static engine::Image& ImageAt(engine::Component& parent, const std::string& name, engine::Vector2 position,
                                  engine::Vector2 size) {
        return Child(parent, name, position, size).GetGameObject().AddComponent<engine::Image>();
    }

    void Down(engine::Vector2 p) { engine::Input::Current().QueuePointerDown(p); }
    void Move(engine::Vector2 p) { engine::Input::Current().QueuePointerMove(p); }
    void Up(engine::Vector2 p) { engine::Input::Current().QueuePointerUp(p); }
    // Down and up at one point on the next frame.
    void Tap(engine::Vector2 p) {
        Down(p);
        Up(p);
        Step();
    }

private:
    engine::HeadlessHarness harness_;
};

// Screen-space bounds of a rect's corners.
inline engine::Rect ScreenRect(const engine::RectTransform& rect) {
    auto corners = rect.GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

}  // namespace uitest
