// The bot's eye and hand on a small still life seen from above: three pieces of one look, two
// of another, one of those under a lid, and a stand-in game that, as the game does, highlights
// what is tapped, lets go of a highlighted piece tapped again and takes a highlighted triple
// away.
#include "app/bot/Bot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/bot/ScreenView.h"
#include "engine/app/HeadlessHarness.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CompoundIcon.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/scenes/GameHudBuilder.h"

namespace {

using engine::Vector2;
using engine::Vector3;

struct Tap {
    const engine::GameObject* piece = nullptr;
    double at = 0.0;
    bool wasHighlighted = false;
};

// Highlights the piece under a tap (or lets go of it when it was) and takes three highlighted
// pieces of a look away.
class StandInGame : public engine::Component {
public:
    void Update() override {
        const engine::Input& input = engine::Input::Current();
        if (!input.PointerDown()) return;
        engine::Camera* camera = engine::Camera::Main();
        const Vector2 at = input.PointerPosition();
        engine::RaycastHit hit;
        const bool found = engine::Physics::Raycast(camera->ScreenPointToRay({at.x, at.y, 0.0f}), hit);
        engine::GameObject* piece = found ? &hit.collider->GetGameObject() : nullptr;
        auto* outline = piece ? piece->GetComponent<engine::Outline>() : nullptr;
        const bool highlighted = outline && outline->Enabled();
        taps.push_back({piece, engine::Time::UnscaledSeconds(), highlighted});
        if (!outline) return;
        Highlight(*piece, !highlighted);
        TakeTriples();
    }

    static void Highlight(engine::GameObject& piece, bool on) {
        auto* outline = piece.GetComponent<engine::Outline>();
        outline->SetEnabled(on);
        outline->width = on ? 6.0f : 0.0f;
    }

    std::vector<Tap> taps;

private:
    void TakeTriples() {
        // Pieces are grouped by the mesh they share, not by name: all A pieces hold the same mesh
        // pointer, and so do all B pieces.
        std::map<const engine::Mesh*, std::vector<engine::GameObject*>> lit;
        for (engine::Outline* outline : engine::FindObjectsOfType<engine::Outline>()) {
            if (!outline->Enabled()) continue;
            auto* renderer = outline->GetComponent<engine::MeshRenderer>();
            lit[renderer->GetMesh().get()].push_back(&outline->GetGameObject());
        }
        for (auto& [look, pieces] : lit) {
            // One or two highlighted pieces stay lit and wait for the rest. From three on, the
            // whole group is switched off rather than destroyed, so the tests can still read its
            // pieces afterwards.
            if (pieces.size() < 3) continue;
            for (engine::GameObject* piece : pieces) piece->SetActive(false);
        }
    }
};

// Slides its object 0.03 units along x every frame, so 40 frames move it 1.2 units.
class Mover : public engine::Component {
public:
    void Update() override { GetTransform().Translate({0.03f, 0.0f, 0.0f}); }
};

class BotTest : public ::testing::Test {
protected:
    // Builds the scene in the engine that harness_ has already set up. The camera hangs 10 units
    // above the floor and is pitched 90 degrees to look straight down.
    BotTest() {
        engine::Screen::SetSize(540, 960);
        engine::GameObject& eye = engine::GameObject::Create("Main Camera");
        eye.SetTag("MainCamera");
        eye.GetTransform().SetPosition({0.0f, 10.0f, 0.0f});
        eye.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
        camera_ = &eye.AddComponent<engine::Camera>();
        engine::GameObject& floor = engine::GameObject::Create("Floor");
        floor.AddComponent<engine::MeshRenderer>(engine::MeshFactory::Plane(20.0f, 20.0f));
        // The box is 1 unit high and centred at -0.5, so its upper face lies at height 0, level
        // with the visible plane.
        floor.AddComponent<engine::BoxCollider>(Vector3{20.0f, 1.0f, 20.0f}, Vector3{0.0f, -0.5f, 0.0f});
        game_ = &engine::GameObject::Create("Game").AddComponent<StandInGame>();

        // A piece is 0.8 high, so a centre at 0.4 rests it on the floor. The three A pieces form a
        // row with 2 units between centres.
        for (float x : {-2.0f, 0.0f, 2.0f}) a_.push_back(&Piece("A", lookA_, {x, 0.4f, 0.0f}));
        for (float x : {-1.0f, 1.0f}) b_.push_back(&Piece("B", lookB_, {x, 0.4f, 3.0f}));
        b_.push_back(&Piece("B", lookB_, {0.0f, 0.4f, -3.0f}));
        // The lid spans x from -1 to 1 and z from -4 to -2 at height 1.5. That hides the third B,
        // which reaches only from -0.4 to 0.4 and from -3.4 to -2.6, even from the camera's
        // slightly slanted angle.
        lid_ = &Piece("Lid", engine::MeshFactory::Cube({2.0f, 0.2f, 2.0f}), {0.0f, 1.5f, -3.0f}, {2.0f, 0.2f, 2.0f});
    }

    // Makes one tappable object whose outline starts disabled and with no width, so nothing counts
    // as highlighted before the first tap. The default collider fits both the 0.8 cube and the
    // sphere of radius 0.4; another shape, like the lid, must pass its own size.
    engine::GameObject& Piece(const std::string& name, const std::shared_ptr<engine::Mesh>& look, Vector3 at,
                              Vector3 size = {0.8f, 0.8f, 0.8f}) {
        engine::GameObject& piece = engine::GameObject::Create(name);
        piece.GetTransform().SetPosition(at);
        piece.AddComponent<engine::MeshRenderer>(look);
        piece.AddComponent<engine::BoxCollider>(size);
        auto& outline = piece.AddComponent<engine::Outline>();
        outline.width = 0.0f;
        outline.SetEnabled(false);
        return piece;
    }

    Vector2 ScreenOf(const engine::GameObject& piece, Vector3 offset = {0.0f, 0.4f, 0.0f}) const {
        const Vector3 p = camera_->WorldToScreenPoint(piece.GetTransform().Position() + offset);
        return {p.x, p.y};
    }

    // A third look with three pieces, the places given.
    std::vector<engine::GameObject*> KindC(const std::vector<Vector3>& places) {
        std::vector<engine::GameObject*> pieces;
        for (Vector3 at : places) pieces.push_back(&Piece("C", lookC_, at));
        return pieces;
    }

    // A HUD as the game has one: a touch surface over the whole screen under the widgets.
    engine::RectTransform& Hud() {
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::RectTransform& surface =
            engine::RectTransform::Create(GameHudBuilder::TOUCH_SURFACE_NAME, canvas.GetTransform());
        surface.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        surface.SetSizeDelta({0.0f, 0.0f});
        surface.GetGameObject().AddComponent<engine::Image>().SetColor(engine::Color::Clear());
        return engine::RectTransform::Of(canvas);
    }

    // Runs the bot before every frame for `seconds`.
    void Play(brimvale::Bot& bot, double seconds) {
        // The bot starts from the engine's present time, since steps may already have run before
        // this call.
        bot.Reset(engine::Time::UnscaledSeconds());
        const int frames = static_cast<int>(seconds * 60.0);
        for (int i = 0; i < frames; ++i) {
            // The bot writes into the engine's input before the step, so the game's components see
            // the tap within that same frame.
            bot.BeforeFrame(*camera_, harness_.GetEngine().GetInput(), engine::Time::UnscaledSeconds());
            harness_.Step();
        }
    }

    engine::HeadlessHarness harness_;
    engine::Camera* camera_ = nullptr;
    StandInGame* game_ = nullptr;
    std::shared_ptr<engine::Mesh> lookA_ = engine::MeshFactory::Cube({0.8f, 0.8f, 0.8f});
    std::shared_ptr<engine::Mesh> lookB_ = engine::MeshFactory::Sphere(0.4f);
    std::shared_ptr<engine::Mesh> lookC_ = engine::MeshFactory::Cube({0.8f, 0.8f, 0.8f});
    std::vector<engine::GameObject*> a_;
    std::vector<engine::GameObject*> b_;
    engine::GameObject* lid_ = nullptr;
};

TEST_F(BotTest, ItSeesTheTopsOfPiecesAndTellsKindsByTheirLook) {
    harness_.Step();
    const std::vector<brimvale::SeenObject> seen = brimvale::ScreenView::Look(*camera_);
    std::map<const engine::GameObject*, const engine::Mesh*> looks;
    for (const brimvale::SeenObject& piece : seen) {
        EXPECT_TRUE(piece.topShows);
        EXPECT_FALSE(piece.highlighted);
        // Keyed by object, so a piece reported twice would still count once in the size check.
        looks[piece.object.Get()] = piece.look;
    }
    // The covered piece and the floor are not among them.
    EXPECT_EQ(looks.size(), 6u);
    EXPECT_FALSE(looks.contains(b_[2]));
    EXPECT_TRUE(looks.contains(lid_));
    for (engine::GameObject* piece : a_) EXPECT_EQ(looks[piece], lookA_.get());
    for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(looks[b_[i]], lookB_.get());
}

TEST_F(BotTest, LooksThatRememberTheLastOneSeeWhatFreshLooksSee) {
    // One piece slides over the others, a box falls onto the heap, one goes away, one comes,
    // the lid's collider is switched off and on: each look through the memory must match.
    a_[0]->AddComponent<Mover>();
    // Starts well above the heap and comes down under physics, so its position changes through its
    // fall without a Mover.
    engine::GameObject& falling = Piece("Falling", lookA_, {1.0f, 6.0f, 0.0f});
    falling.AddComponent<engine::Rigidbody>();
    brimvale::LookMemory memory;
    // Sorting makes the comparison independent of the order in which a look lists its objects.
    // Object, screen point and top flag must match exactly, with no tolerance on the coordinates.
    auto key = [](const std::vector<brimvale::SeenObject>& seen) {
        std::vector<std::tuple<const engine::GameObject*, float, float, bool>> parts;
        for (const brimvale::SeenObject& piece : seen) {
            parts.emplace_back(piece.object.Get(), piece.point.x, piece.point.y, piece.topShows);
        }
        std::sort(parts.begin(), parts.end());
        return parts;
    };
    std::size_t seenAtStart = 0;
    // Over 150 frames the sliding piece covers 4.5 units, from x -2 to 2.5, and so passes the
    // places of both other A pieces.
    for (int frame = 0; frame < 150; ++frame) {
        // The pointer left in b_ is dead after this, so nothing further down may use it.
        if (frame == 40) engine::Destroy(*b_[0]);
        if (frame == 60) Piece("Late", lookB_, {-1.0f, 0.4f, -1.5f});
        // Only the collider goes; the lid's renderer stays on for these 20 frames.
        if (frame == 80) lid_->GetComponent<engine::BoxCollider>()->SetEnabled(false);
        if (frame == 100) lid_->GetComponent<engine::BoxCollider>()->SetEnabled(true);
        harness_.Step();
        // Both looks are taken after the same step, so the scene cannot change between them and
        // any difference comes from the memory.
        const auto remembered = key(brimvale::ScreenView::Look(*camera_, memory));
        ASSERT_EQ(remembered, key(brimvale::ScreenView::Look(*camera_))) << "frame " << frame;
        if (frame == 0) seenAtStart = remembered.size();
    }
    // Guards against a run in which both looks agree only because they see nothing.
    EXPECT_GE(seenAtStart, 5u);
}

TEST_F(BotTest, ItTapsTheThreePiecesOfAKindThatShowsThreeLikeAQuickPlayer) {
    brimvale::Bot bot(3);
    Play(bot, 4.0);
    // Exactly three: once the A pieces are gone, only two B pieces and one lid show, so no kind is
    // left with three.
    ASSERT_EQ(game_->taps.size(), 3u);
    std::vector<const engine::GameObject*> tapped;
    for (const Tap& tap : game_->taps) tapped.push_back(tap.piece);
    // Both lists are sorted because the bot may take the three pieces in whichever order it likes.
    std::sort(tapped.begin(), tapped.end());
    std::vector<const engine::GameObject*> expected(a_.begin(), a_.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(tapped, expected);
    // Taps land on frame boundaries, so a gap may differ from the planned one by up to a frame
    // either way.
    const double frame = harness_.FrameDelta();
    for (std::size_t i = 1; i < game_->taps.size(); ++i) {
        const double gap = game_->taps[i].at - game_->taps[i - 1].at;
        EXPECT_GE(gap, brimvale::Bot::MIN_TAP_GAP - frame);
        EXPECT_LE(gap, brimvale::Bot::MAX_TAP_GAP + frame);
    }
    for (engine::GameObject* piece : a_) EXPECT_FALSE(piece->ActiveSelf()) << "the triple was taken";
}

TEST_F(BotTest, APieceThatMovesIsNotTapped) {
    // With one A sliding, only two A pieces and two B pieces are both visible and at rest, so no
    // kind offers three to tap.
    a_[2]->AddComponent<Mover>();
    brimvale::Bot bot(3);
    Play(bot, 3.0);
    EXPECT_TRUE(game_->taps.empty());
}

TEST_F(BotTest, ItTapsWhereATutorialHandPoints) {
    // The icon has no shapes. What matters here is the name it is registered under.
    engine::SpriteRegistry::Register(engine::Sprite::FromIcon(brimvale::ScreenView::HAND_ICON, engine::CompoundIcon{}));
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::RectTransform& hand = engine::RectTransform::Create("Hand", canvas.GetTransform());
    hand.SetSizeDelta({80.0f, 80.0f});
    // The pivot is the middle of the top edge, so the position set below is where the hand's tip
    // lies, not its centre.
    hand.SetPivot({0.5f, 1.0f});
    auto& image = hand.GetGameObject().AddComponent<engine::Image>();
    image.SetSprite(engine::SpriteRegistry::Find(brimvale::ScreenView::HAND_ICON));
    image.SetRaycastTarget(false);
    harness_.Step();
    // Aims at the top face of a B piece, a kind the bot would leave alone without the hand.
    hand.SetScreenPosition(ScreenOf(*b_[0]));
    brimvale::Bot bot(3);
    Play(bot, 0.5);
    ASSERT_FALSE(game_->taps.empty());
    // Only the first tap is judged, as the hand stays up for the whole half second and more taps
    // may follow.
    EXPECT_EQ(game_->taps.front().piece, b_[0]) << "a kind with only two showing, but the hand points at it";
}

// One of the three pieces of a look shows the highlight already (chosen by a tap the bot did
// not see land): it counts as chosen, and a tap on it, which would let go of it, never comes.
TEST_F(BotTest, APieceShowingTheHighlightCountsAsChosenAndIsNotTappedAgain) {
    StandInGame::Highlight(*a_[0], true);
    brimvale::Bot bot(3);
    Play(bot, 4.0);
    for (engine::GameObject* piece : a_) EXPECT_FALSE(piece->ActiveSelf()) << "the triple was taken";
    EXPECT_EQ(game_->taps.size(), 2u);
    for (const Tap& tap : game_->taps) EXPECT_FALSE(tap.wasHighlighted) << "a chosen piece was let go";
}

// A piece resting on its twin, turned a quarter about the vertical, hides the twin's middle
// and the whole cross of points around it; only the twin's four corners show. A player sees
// them and taps one.
TEST_F(BotTest, ItFindsAPieceWhoseMiddleATwinRestingOnItCovers) {
    const std::vector<engine::GameObject*> c = KindC({{3.0f, 0.4f, 1.5f}, {3.0f, 1.25f, 1.5f}, {-3.0f, 0.4f, 1.5f}});
    c[1]->GetTransform().SetEulerAngles({0.0f, 45.0f, 0.0f});
    harness_.Step();
    const std::vector<brimvale::SeenObject> seen = brimvale::ScreenView::Look(*camera_);
    auto lower = std::find_if(seen.begin(), seen.end(),
                              [&c](const brimvale::SeenObject& piece) { return piece.object.Get() == c[0]; });
    ASSERT_NE(lower, seen.end()) << "its corners show";
    EXPECT_FALSE(lower->topShows);
    EXPECT_EQ(brimvale::ScreenView::PieceAt(*camera_, lower->point), c[0]) << "the point found is on it";

    brimvale::Bot bot(3);
    Play(bot, 8.0);
    for (engine::GameObject* piece : c) EXPECT_FALSE(piece->ActiveSelf()) << "the triple was taken";
}

// A piece whose middle lies under a HUD widget, the rest of it in the open: it is tapped where
// it shows, not left alone.
TEST_F(BotTest, APieceHalfUnderAHudWidgetIsTappedWhereItShows) {
    const std::vector<engine::GameObject*> c = KindC({{3.0f, 0.4f, 1.5f}, {3.0f, 0.4f, -1.5f}, {-3.0f, 0.4f, 1.5f}});
    engine::RectTransform& canvas = Hud();
    harness_.Step();
    // A bar from far above the piece down to a quarter of it below its middle.
    const Vector2 middle = ScreenOf(*c[0]);
    const float quarter = ScreenOf(*c[0], {0.0f, 0.4f, -0.2f}).y - middle.y;
    engine::RectTransform& bar = engine::RectTransform::Create("Bar", canvas.GetTransform());
    bar.SetSizeDelta({400.0f, 400.0f});
    bar.GetGameObject().AddComponent<engine::Image>();
    harness_.Step();
    bar.SetScreenPosition({middle.x, middle.y + quarter - (quarter > 0.0f ? 200.0f : -200.0f)});
    ASSERT_FALSE(brimvale::ScreenView::Uncovered({middle})[0]);

    brimvale::Bot bot(3);
    Play(bot, 8.0);
    for (engine::GameObject* piece : c) EXPECT_FALSE(piece->ActiveSelf()) << "the triple was taken";
    const auto onC0 =
        std::find_if(game_->taps.begin(), game_->taps.end(), [&c](const Tap& tap) { return tap.piece == c[0]; });
    EXPECT_NE(onC0, game_->taps.end()) << "the piece under the widget was tapped";
}

}  // namespace
