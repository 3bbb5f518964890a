/*
 * Turns the live scenes' object trees into one ordered series of visitor calls. Run collects
 * canvas layers through Discover, sorts them, and gives each to WalkLayer, which prepares a start
 * state for Walk. Walk copies its parent's state before changing it, so matrix, rect, group and
 * clip flow down to children and never across to siblings. layers_ is rebuilt on each Run and
 * holds plain canvas pointers gathered moments earlier.
 */
#include "engine/ui/UiTraversal.h"

#include <algorithm>
#include <array>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Rects that don't meet give zero size, never a negative one: x ranges 0..10 and 20..30 give x0 =
// 20, x1 = 10, and the width -10 is raised to 0.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x);
    float y0 = std::max(a.y, b.y);
    float x1 = std::min(a.XMax(), b.XMax());
    float y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

// The UI components of one object, found in one look at its component list.
struct NodeParts {
    Canvas* canvas = nullptr;
    RectTransform* rect = nullptr;
    CanvasGroup* group = nullptr;
    HorizontalOrVerticalLayoutGroup* layout = nullptr;
    RectMask2D* mask = nullptr;
    ContentSizeFitter* fitter = nullptr;
    bool hasGraphics = false;
};

// The first live component of each kind wins. One being destroyed is skipped so that it can't hide
// its replacement. Enabled is not looked at here; Walk tests it per part.
NodeParts PartsOf(const GameObject& object) {
    NodeParts parts;
    for (const auto& component : object.Components()) {
        Component* c = component.get();
        if (c->IsDestroying()) continue;
        if (!parts.rect) parts.rect = dynamic_cast<RectTransform*>(c);
        if (!parts.canvas) parts.canvas = dynamic_cast<Canvas*>(c);
        if (!parts.group) parts.group = dynamic_cast<CanvasGroup*>(c);
        if (!parts.layout) parts.layout = dynamic_cast<HorizontalOrVerticalLayoutGroup*>(c);
        if (!parts.mask) parts.mask = dynamic_cast<RectMask2D*>(c);
        if (!parts.fitter) parts.fitter = dynamic_cast<ContentSizeFitter*>(c);
        if (!parts.hasGraphics) parts.hasGraphics = dynamic_cast<Graphic*>(c) != nullptr;
    }
    return parts;
}

}  // namespace

// All four corners are needed, as a rotation can put any of them outermost. A square from -1 to 1
// turned by 45 degrees has corners at about 1.41 on the axes, so its bounds are about 2.83 wide.
Rect UiTraversal::ScreenBounds(const UiMatrix& toScreen, const Rect& rect) {
    std::array<Vector2, 4> corners{toScreen.Apply({rect.x, rect.y}), toScreen.Apply({rect.XMax(), rect.y}),
                                   toScreen.Apply({rect.XMax(), rect.YMax()}), toScreen.Apply({rect.x, rect.YMax()})};
    Vector2 low = corners[0];
    Vector2 high = corners[0];
    for (const Vector2& c : corners) {
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void UiTraversal::Run(UiGraphicVisitor& visitor) {
    layers_.clear();
    SceneManager& scenes = Engine::Current().Scenes();
    // The persistent scene goes first, so at equal sorting order its layers are drawn below those
    // of the active scene.
    for (Scene* scene : {&scenes.PersistentScene(), &scenes.ActiveScene()}) {
        const auto& roots = scene->RootObjects();
        for (std::size_t i = 0; i < roots.size(); ++i) Discover(roots[i]->GetTransform(), false);
    }
    // A stable insertion sort: few layers, and no allocation.
    for (std::size_t i = 1; i < layers_.size(); ++i) {
        Layer layer = layers_[i];
        std::size_t j = i;
        // The strict comparison keeps equal orders as discovered: with orders 5, 0, 0 the second 0
        // moves past the 5 but stops behind the first 0.
        while (j > 0 && layers_[j - 1].order > layer.order) {
            layers_[j] = layers_[j - 1];
            --j;
        }
        layers_[j] = layer;
    }
    for (const Layer& layer : layers_) WalkLayer(*layer.canvas, visitor);
}

void UiTraversal::Discover(Transform& node, bool insideCanvas) {
    GameObject& object = node.GetGameObject();
    if (!object.ActiveInHierarchy() || object.IsDestroying()) return;
    if (Canvas* canvas = object.GetComponent<Canvas>()) {
        if (!canvas->Enabled()) return;
        // A nested canvas without its own sorting gets no layer, because Walk draws it as part of
        // the layer around it. This test and the early return in Walk must agree, or a canvas
        // would be drawn twice or not at all.
        if (!insideCanvas || canvas->OverrideSorting()) layers_.push_back({canvas, canvas->SortingOrder()});
        insideCanvas = true;
    }
    const auto& children = node.Children();
    for (std::size_t i = 0; i < children.size(); ++i) Discover(*children[i], insideCanvas);
}

void UiTraversal::WalkLayer(Canvas& canvas, UiGraphicVisitor& visitor) {
    UiNodeState start;
    if (canvas.IsRootCanvas()) {
        Walk(canvas.GetTransform(), start, true, visitor);
        return;
    }
    // A nested canvas drawing on its own: it starts from its parent's rect and groups.
    RectTransform& rect = RectTransform::Of(canvas.GetGameObject());
    UiFrame parent = rect.ParentFrame();
    start.toScreen = parent.toScreen;
    start.rect = parent.rect;
    // The groups are taken from the parent object because Walk applies the canvas object's own
    // group. The clip is left unset, so masks above this canvas don't cut it.
    if (Transform* above = canvas.GetTransform().Parent()) start.group = CanvasGroup::Combined(above->GetGameObject());
    Walk(canvas.GetTransform(), start, true, visitor);
}

void UiTraversal::Walk(Transform& node, const UiNodeState& parent, bool layerRoot, UiGraphicVisitor& visitor) {
    GameObject& object = node.GetGameObject();
    if (!object.ActiveInHierarchy() || object.IsDestroying()) return;
    NodeParts parts = PartsOf(object);
    // A nested canvas with its own sorting is left to its own layer; layerRoot lets it through
    // when it is the canvas that layer starts from.
    if (parts.canvas && !layerRoot && (!parts.canvas->Enabled() || parts.canvas->OverrideSorting())) return;

    UiNodeState state = parent;
    if (parts.canvas && layerRoot && parts.canvas->IsRootCanvas()) {
        UiFrame frame = parts.canvas->RootFrame();
        state.toScreen = frame.toScreen;
        state.rect = frame.rect;
        parts.canvas->SyncTransform();
    } else if (parts.rect) {
        // The fitter goes before RectIn, so that a size it sets is already in the rect worked out
        // below.
        if (parts.fitter && parts.fitter->Enabled()) parts.fitter->Apply(parent.rect.Size());
        parts.rect->SyncTransform(parent.rect);
        state.rect = parts.rect->RectIn(parent.rect.Size());
        state.toScreen = parent.toScreen * parts.rect->LocalMatrixIn(parent.rect);
    }
    if (parts.group && parts.group->Enabled()) state.group = parts.group->Apply(state.group);
    // Runs before the children are walked, so they are read with the places the layout gave them.
    if (parts.layout && parts.layout->Enabled()) parts.layout->ApplyLayout(state.rect);

    if (parts.hasGraphics) {
        const auto& components = object.Components();
        for (std::size_t i = 0; i < components.size(); ++i) {
            auto* graphic = dynamic_cast<Graphic*>(components[i].get());
            if (graphic && graphic->Enabled() && !graphic->IsDestroying()) visitor.Visit(*graphic, state);
        }
    }

    // The mask is folded in after the object's own graphics were visited, so it clips the
    // descendants only. The first mask's bounds are taken whole, since clip means nothing until
    // clipped is set; a later one narrows them, as 0..100 with 50..150 leaves 50..100. A rotated
    // mask clips to its screen-aligned bounds.
    if (parts.mask && parts.mask->Enabled()) {
        Rect bounds = ScreenBounds(state.toScreen, state.rect);
        state.clip = state.clipped ? Intersect(state.clip, bounds) : bounds;
        state.clipped = true;
    }
    const auto& children = node.Children();
    for (std::size_t i = 0; i < children.size(); ++i) Walk(*children[i], state, false, visitor);
}

}  // namespace engine
