/*
 * Plays by looking at the screen and queueing pointer events, as a state machine stepped once
 * before each frame. While a finger is down it only counts frames to the release; otherwise, once
 * the tap gap has passed, it makes one decision. A decision checks the earlier taps against the
 * highlight, looks, follows a tutorial hand if there is one, and else chooses a piece to tap.
 * kind_ and tapped_ carry a half-collected match from one decision to the next and change
 * together.
 */
#include "app/bot/Bot.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace brimvale {
namespace {

constexpr std::size_t PIECES_PER_MATCH = 3;

float DistanceSquared(engine::Vector2 a, engine::Vector2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

Bot::Bot(std::uint32_t seed) : random_(seed) {}

// The random generator and the finger's position carry on, so play in a level also depends on the
// levels this bot played before it.
void Bot::Reset(double now) {
    nextDecision_ = now;
    holdFrames_ = 0;
    kind_ = nullptr;
    tapped_.clear();
    lastSeen_.clear();
    memory_ = LookMemory{};
    refusals_.clear();
    avoidUntil_.clear();
}

void Bot::BeforeFrame(const engine::Camera& camera, engine::Input& input, double now) {
    if (holdFrames_ > 0) {
        // TapAt sets the count to 2 after queueing the press: the next frame makes it 1, the one
        // after makes it 0 and lifts the finger where it went down.
        if (--holdFrames_ == 0) input.QueuePointerUp(fingerAt_);
        return;
    }
    if (now < nextDecision_) return;
    Decide(camera, input, now);
}

// The order matters: ConfirmTaps judges the remembered taps before ReadSelection adds pieces it
// finds highlighted, and StillPieces runs before FollowHand can return, so that the last look's
// positions are refreshed at every decision.
void Bot::Decide(const engine::Camera& camera, engine::Input& input, double now) {
    ConfirmTaps(now);
    const std::vector<SeenObject> seen = ScreenView::Look(camera, memory_);
    const std::vector<SeenObject> still = StillPieces(camera, seen);
    if (FollowHand(camera, seen, input, now)) return;
    ReadSelection(seen);
    Choice choice = Choose(camera, still, now);
    if (!choice.found) {
        nextDecision_ = now + LOOK_AGAIN;
        return;
    }
    Tap(choice.piece, input, now);
}

// Only an unfinished match is checked here, as Tap forgets its pieces at the third. An empty
// reference counts as refused, like a piece without the highlight.
void Bot::ConfirmTaps(double now) {
    if (tapped_.empty()) return;
    const bool allShow = std::all_of(tapped_.begin(), tapped_.end(), [](const engine::Ref<engine::GameObject>& piece) {
        return piece && ScreenView::IsHighlighted(*piece);
    });
    if (allShow) {
        refusals_[kind_] = 0;
        return;
    }
    // The first refusal in a row only drops the taps; the second, say at 10.0 s, also bars the
    // kind until 12.0 s and starts the count again.
    if (++refusals_[kind_] >= REFUSALS_TO_AVOID) {
        avoidUntil_[kind_] = now + AVOID_SECONDS;
        refusals_[kind_] = 0;
    }
    tapped_.clear();
    kind_ = nullptr;
}

void Bot::ReadSelection(const std::vector<SeenObject>& seen) {
    // The highlighted pieces by look, in the order seen, so that a seed plays the same game.
    std::vector<std::vector<const SeenObject*>> lit;
    for (const SeenObject& piece : seen) {
        if (!piece.highlighted) continue;
        auto group = std::find_if(lit.begin(), lit.end(),
                                  [&piece](const auto& kind) { return kind.front()->look == piece.look; });
        if (group == lit.end()) {
            lit.push_back({&piece});
        } else {
            group->push_back(&piece);
        }
    }
    for (const std::vector<const SeenObject*>& group : lit) {
        const bool guide = group.size() >= PIECES_PER_MATCH;
        // With a kind under way, highlights of another are passed over; with none, the first group
        // of one or two is adopted, so the bot can finish a match it has lost track of.
        if (guide || (kind_ && group.front()->look != kind_)) continue;
        kind_ = group.front()->look;
        for (const SeenObject* piece : group) {
            if (!Tapped(piece->object.Get())) tapped_.push_back(piece->object);
        }
        return;
    }
}

std::vector<SeenObject> Bot::StillPieces(const engine::Camera& camera, const std::vector<SeenObject>& seen) {
    // On a screen 1920 pixels high the tolerance is 7.68 pixels. A piece missing from the last
    // look is not still, so the first look after Reset yields none and a second is needed.
    const float tolerance = STILL_SHARE * static_cast<float>(engine::Screen::Height());
    std::map<const engine::GameObject*, engine::Vector2> now;
    std::vector<SeenObject> still;
    for (const SeenObject& piece : seen) {
        const engine::GameObject* object = piece.object.Get();
        const engine::Vector3 drawn = camera.WorldToScreenPoint(object->GetTransform().Position());
        const engine::Vector2 at{drawn.x, drawn.y};
        now[object] = at;
        auto before = lastSeen_.find(object);
        if (before != lastSeen_.end() && DistanceSquared(before->second, at) <= tolerance * tolerance) {
            still.push_back(piece);
        }
    }
    lastSeen_ = std::move(now);
    return still;
}

// Tries the kind under way by whole tops, then by partly hidden pieces, then a new kind in the
// same two steps. If no new kind is found either, ReadSelection can pick the old one up again from
// its highlight.
Bot::Choice Bot::Choose(const engine::Camera& camera, const std::vector<SeenObject>& pieces, double now) {
    // Whole tops first; a piece only partly showing will do when nothing else is left.
    for (bool topsOnly : {true, false}) {
        if (Choice next = ContinueKind(camera, pieces, topsOnly); next.found) return next;
    }
    // What is chosen stays chosen: a tap on it would let go of it.
    const std::vector<engine::Ref<engine::GameObject>> chosen = std::move(tapped_);
    kind_ = nullptr;
    tapped_.clear();
    for (bool topsOnly : {true, false}) {
        if (Choice fresh = NewKind(camera, pieces, chosen, topsOnly, now); fresh.found) return fresh;
    }
    return {};
}

Bot::Choice Bot::ContinueKind(const engine::Camera& camera, const std::vector<SeenObject>& pieces,
                              bool topsOnly) const {
    if (!kind_ || tapped_.empty() || tapped_.size() >= PIECES_PER_MATCH) return {};
    std::vector<SeenObject> candidates;
    for (const SeenObject& piece : pieces) {
        if (piece.look != kind_ || Tapped(piece.object.Get()) || (topsOnly && !piece.topShows)) continue;
        candidates.push_back(piece);
    }
    // With one piece tapped, two more must be within reach; a kind that cannot be finished is not
    // continued. The count is tested before Uncovered to spare its work, and again after it.
    const std::size_t needed = PIECES_PER_MATCH - tapped_.size();
    if (candidates.size() < needed) return {};
    candidates = Uncovered(camera, candidates);
    if (candidates.size() < needed) return {};
    return Nearest(candidates);
}

Bot::Choice Bot::NewKind(const engine::Camera& camera, const std::vector<SeenObject>& pieces,
                         const std::vector<engine::Ref<engine::GameObject>>& chosen, bool topsOnly, double now) {
    // Kinds in the order they were first seen, not by where their meshes happen to lie in
    // memory, so that a seed plays the same game whatever the build.
    std::vector<std::vector<SeenObject>> byKind;
    for (const SeenObject& piece : pieces) {
        if ((topsOnly && !piece.topShows) || std::find(chosen.begin(), chosen.end(), piece.object) != chosen.end()) {
            continue;
        }
        auto avoided = avoidUntil_.find(piece.look);
        if (avoided != avoidUntil_.end() && now < avoided->second) continue;
        auto group = std::find_if(byKind.begin(), byKind.end(),
                                  [&piece](const std::vector<SeenObject>& kind) { return kind.front().look == piece.look; });
        if (group == byKind.end()) {
            byKind.push_back({piece});
        } else {
            group->push_back(piece);
        }
    }
    // The commonest kinds first, equal ones in a random order.
    std::vector<const std::vector<SeenObject>*> kinds;
    for (const std::vector<SeenObject>& group : byKind) {
        if (group.size() >= PIECES_PER_MATCH) kinds.push_back(&group);
    }
    // Shuffling before a stable sort leaves equal sizes in random order: sizes 3, 6 and 6 become
    // 6, 6, 3 with either 6 first.
    std::shuffle(kinds.begin(), kinds.end(), random_);
    std::stable_sort(kinds.begin(), kinds.end(), [](const auto* a, const auto* b) { return a->size() > b->size(); });
    for (const std::vector<SeenObject>* group : kinds) {
        // The ranking also counts pieces under widgets, so a common kind may lack three open ones;
        // the next kind is tried then.
        const std::vector<SeenObject> open = Uncovered(camera, *group);
        if (open.size() >= PIECES_PER_MATCH) return Nearest(open);
    }
    return {};
}

std::vector<SeenObject> Bot::Uncovered(const engine::Camera& camera, const std::vector<SeenObject>& pieces) {
    std::vector<engine::Vector2> points;
    points.reserve(pieces.size());
    for (const SeenObject& piece : pieces) points.push_back(piece.point);
    const std::vector<bool> uncovered = ScreenView::Uncovered(points);
    std::vector<SeenObject> open;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (uncovered[i]) {
            open.push_back(pieces[i]);
            continue;
        }
        // The point seen is under a widget; another part of it may be in the open.
        SeenObject moved = pieces[i];
        // The copy carries the new point, so the later tap lands there and not on the widget.
        if (ScreenView::OpenPoint(camera, *moved.object, moved.point)) open.push_back(moved);
    }
    return open;
}

Bot::Choice Bot::Nearest(const std::vector<SeenObject>& pieces) const {
    Choice best;
    float bestDistance = 0.0f;
    for (const SeenObject& piece : pieces) {
        const float distance = DistanceSquared(piece.point, fingerAt_);
        if (best.found && distance >= bestDistance) continue;
        best.piece = piece;
        best.found = true;
        bestDistance = distance;
    }
    return best;
}

bool Bot::Tapped(const engine::GameObject* object) const {
    return std::any_of(tapped_.begin(), tapped_.end(),
                       [object](const engine::Ref<engine::GameObject>& piece) { return piece.Get() == object; });
}

// The pointed piece is looked up among all seen pieces, moving ones included, and avoided kinds
// are not ruled out: the hand overrides the bot's own choice.
bool Bot::FollowHand(const engine::Camera& camera, const std::vector<SeenObject>& seen, engine::Input& input,
                     double now) {
    engine::Vector2 fingertip;
    if (!ScreenView::PointingHand(fingertip)) return false;
    const engine::GameObject* pointed = ScreenView::PieceAt(camera, fingertip);
    auto piece = std::find_if(seen.begin(), seen.end(),
                              [pointed](const SeenObject& candidate) { return candidate.object.Get() == pointed; });
    if (pointed && piece != seen.end()) {
        SeenObject target = *piece;
        target.point = fingertip;
        Tap(target, input, now);
        return true;
    }
    // A widget (a booster button) rather than a piece.
    kind_ = nullptr;
    tapped_.clear();
    TapAt(fingertip, input, now);
    return true;
}

void Bot::TapAt(engine::Vector2 point, engine::Input& input, double now) {
    input.QueuePointerDown(point);
    fingerAt_ = point;
    holdFrames_ = HOLD_FRAMES;
    std::uniform_real_distribution<double> gap(MIN_TAP_GAP, MAX_TAP_GAP);
    // Counted from the press and at least 0.25 s, or 15 frames at 60 Hz, so the 2-frame hold is
    // over before the next decision.
    nextDecision_ = now + gap(random_);
}

void Bot::Tap(const SeenObject& piece, engine::Input& input, double now) {
    TapAt(piece.point, input, now);
    // A piece of another kind starts a new collection, so tapped_ does not mix looks.
    if (piece.look != kind_) {
        kind_ = piece.look;
        tapped_.clear();
    }
    tapped_.push_back(piece.object);
    if (tapped_.size() == PIECES_PER_MATCH) {
        // The third of a kind completes the match; the three fly away.
        tapped_.clear();
        kind_ = nullptr;
    }
}

}  // namespace brimvale
