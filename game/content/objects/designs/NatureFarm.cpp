/*
 * Builds eight pets and farm animals: six as heads only, the chick and the sheep whole. Each
 * builder describes its animal upright and facing +z, then lays it back through a pose; the sheep
 * is also turned side on. pose.Place carries a mesh with its own angles and scale, while points
 * and look directions for the eye, limb and rod helpers have to be passed through pose() by hand.
 * Paired features come from loops over s = -1 and 1 that flip x and the roll about z.
 */
#include <cmath>

#include "game/content/objects/designs/NatureThemeParts.h"

namespace Designs::NatureParts {
namespace {

constexpr Color CAT{1.0f, 0.62f, 0.24f};
constexpr Color CAT_STRIPE{0.9f, 0.44f, 0.14f};
// Used by the cat, dog, bunny and horse, so a change shows on four animals.
constexpr Color MUZZLE_WHITE{1.0f, 0.98f, 0.95f};
constexpr Color NOSE_PINK{1.0f, 0.5f, 0.6f};
constexpr Color DOG{0.92f, 0.7f, 0.42f};
constexpr Color DOG_EAR{0.62f, 0.38f, 0.2f};
constexpr Color PIG{1.0f, 0.68f, 0.76f};
constexpr Color PIG_SNOUT{1.0f, 0.52f, 0.64f};
constexpr Color COW{0.98f, 0.97f, 0.94f};
constexpr Color COW_PATCH{0.45f, 0.28f, 0.2f};
constexpr Color COW_MUZZLE{1.0f, 0.72f, 0.72f};
constexpr Color HORN{1.0f, 0.92f, 0.72f};
constexpr Color BUNNY{0.97f, 0.95f, 0.98f};
constexpr Color BUNNY_EAR{1.0f, 0.66f, 0.76f};
constexpr Color HORSE{0.8f, 0.46f, 0.22f};
constexpr Color HORSE_MANE{0.4f, 0.22f, 0.12f};
constexpr Color HORSE_MUZZLE{0.96f, 0.8f, 0.62f};
constexpr Color CHICK{1.0f, 0.88f, 0.22f};
constexpr Color CHICK_BEAK{1.0f, 0.55f, 0.1f};
constexpr Color WOOL{0.98f, 0.97f, 0.93f};
constexpr Color SHEEP_FACE{0.32f, 0.28f, 0.34f};
constexpr Color RIBBON{0.95f, 0.28f, 0.36f};
constexpr Color DARK{0.12f, 0.1f, 0.12f};

// Heads are drawn facing +z with their ears up, then turned to look out of the sheet.
Pose HeadPose() { return TippedBack(100.0f); }

void Cat(ObjectModel& m) {
    const Pose pose = HeadPose();
    // A sphere of radius 0.5 is one unit across, so its scale reads as full width, height and
    // depth: this head is 0.8 by 0.64 by 0.6. Offsets on its surface are therefore half of those
    // numbers.
    m.Add(mf::Sphere(0.5f, 28, 18), pose.Place({0.0f, 0.36f, 0.0f}, {}, {0.8f, 0.64f, 0.6f}), CAT);
    const auto ear = mf::Cone(0.15f, 0.28f, 16);
    for (float s : {-1.0f, 1.0f}) {
        m.Add(ear, pose.Place({s * 0.24f, 0.66f, -0.02f}, {0.0f, 0.0f, s * -24.0f}, {1.0f, 1.0f, 0.45f}), CAT);
        // The same cone, smaller but set 0.04 further forward. At the base its front reaches 0.02
        // + 0.15 * 0.3 = 0.065, against 0.0475 for the ear behind it, so the pink shows from the
        // front. Both need the same roll to stay lined up.
        m.Add(ear, pose.Place({s * 0.23f, 0.64f, 0.02f}, {0.0f, 0.0f, s * -24.0f}, {0.6f, 0.65f, 0.3f}), NOSE_PINK);
        m.Add(mf::Sphere(0.5f, 16, 10), pose.Place({s * 0.08f, 0.25f, 0.25f}, {}, {0.2f, 0.15f, 0.14f}), MUZZLE_WHITE,
              true);
        AddEye(m, pose({s * 0.15f, 0.42f, 0.25f}), 0.085f, pose({s * 0.2f, 0.1f, 1.0f}), EYE);
        for (int w = -1; w <= 1; ++w) {
            // Offsets of -0.035, 0 and 0.035 separate the whiskers at the root. The outer ends use
            // 2.5 times as much, so heights of 0.225, 0.26 and 0.295 fan out to about 0.18, 0.27
            // and 0.36.
            float dy = 0.035f * static_cast<float>(w);
            AddRod(m, pose({s * 0.14f, 0.26f + dy, 0.3f}), pose({s * 0.44f, 0.27f + 2.5f * dy, 0.24f}), 0.008f, DARK,
                   true, 4);
        }
    }
    for (int i = -1; i <= 1; ++i) {
        m.Add(mf::Sphere(0.5f, 10, 6),
              pose.Place({0.07f * static_cast<float>(i), 0.63f, 0.08f}, {-30.0f, 0.0f, 0.0f}, {0.045f, 0.03f, 0.16f}),
              CAT_STRIPE);
    }
    m.Add(mf::Sphere(0.5f, 12, 8), pose.Place({0.0f, 0.32f, 0.3f}, {}, {0.08f, 0.055f, 0.05f}), NOSE_PINK, true);
}

void Dog(ObjectModel& m) {
    const Pose pose = HeadPose();
    m.Add(mf::Sphere(0.5f, 28, 18), pose.Place({0.0f, 0.38f, 0.0f}, {}, {0.7f, 0.66f, 0.6f}), DOG);
    m.Add(mf::Sphere(0.5f, 20, 12), pose.Place({0.0f, 0.25f, 0.24f}, {}, {0.38f, 0.28f, 0.3f}), MUZZLE_WHITE, true);
    m.Add(mf::Sphere(0.5f, 14, 10), pose.Place({0.0f, 0.31f, 0.39f}, {}, {0.13f, 0.09f, 0.08f}), DARK, true);
    m.Add(mf::Sphere(0.5f, 12, 8), pose.Place({0.0f, 0.13f, 0.33f}, {20.0f, 0.0f, 0.0f}, {0.1f, 0.05f, 0.1f}),
          NOSE_PINK, true);
    // A patch round one eye gives the face its character.
    m.Add(mf::Sphere(0.5f, 14, 8), pose.Place({0.13f, 0.46f, 0.2f}, {}, {0.2f, 0.2f, 0.12f}), DOG_EAR);
    for (float s : {-1.0f, 1.0f}) {
        m.Add(mf::Sphere(0.5f, 16, 10),
              pose.Place({s * 0.36f, 0.3f, 0.0f}, {0.0f, 0.0f, s * 14.0f}, {0.18f, 0.44f, 0.14f}), DOG_EAR);
        // The patch above has the same x and y as the eye on the +x side, so moving the eyes means
        // moving the patch too.
        AddEye(m, pose({s * 0.13f, 0.46f, 0.25f}), 0.075f, pose({s * 0.15f, 0.1f, 1.0f}), EYE);
    }
}

void Pig(ObjectModel& m) {
    const Pose pose = HeadPose();
    m.Add(mf::Sphere(0.5f, 28, 18), pose.Place({0.0f, 0.36f, 0.0f}, {}, {0.8f, 0.66f, 0.62f}), PIG);
    // Scale applies in the cylinder's own axes, before the turn. After 90 degrees about x its
    // length points forward and its z becomes height, so the snout reaches 0.14 * 1.2 = 0.168 to
    // each side and 0.126 up and down.
    m.Add(mf::Cylinder(0.14f, 0.12f, 20), pose.Place({0.0f, 0.28f, 0.3f}, {90.0f, 0.0f, 0.0f}, {1.2f, 1.0f, 0.9f}),
          PIG_SNOUT);
    for (float s : {-1.0f, 1.0f}) {
        m.Add(mf::Sphere(0.5f, 10, 6), pose.Place({s * 0.055f, 0.28f, 0.36f}, {}, {0.05f, 0.07f, 0.03f}), DARK, true);
        // The 55 degree pitch folds the ear tip forward over the face, and the roll spreads the
        // pair outward.
        m.Add(mf::Cone(0.12f, 0.2f, 14),
              pose.Place({s * 0.26f, 0.63f, 0.08f}, {55.0f, 0.0f, s * -30.0f}, {1.1f, 1.0f, 0.5f}), PIG);
        AddEye(m, pose({s * 0.16f, 0.45f, 0.24f}), 0.065f, pose({s * 0.2f, 0.1f, 1.0f}), EYE);
        m.Add(mf::Sphere(0.06f, 10, 6), pose.Place({s * 0.25f, 0.28f, 0.22f}), BLUSH, true);
    }
}

void Cow(ObjectModel& m) {
    const Pose pose = HeadPose();
    m.Add(mf::Sphere(0.5f, 28, 18), pose.Place({0.0f, 0.4f, 0.0f}, {}, {0.68f, 0.64f, 0.56f}), COW);
    m.Add(mf::Sphere(0.5f, 22, 12), pose.Place({0.0f, 0.2f, 0.2f}, {}, {0.58f, 0.3f, 0.36f}), COW_MUZZLE);
    // The patches are placed one by one outside the mirrored loop, which keeps the markings
    // different on the two sides of the face.
    m.Add(mf::Sphere(0.5f, 14, 8), pose.Place({0.16f, 0.56f, 0.16f}, {-30.0f, 0.0f, 20.0f}, {0.24f, 0.1f, 0.2f}),
          COW_PATCH);
    m.Add(mf::Sphere(0.5f, 12, 8), pose.Place({-0.24f, 0.36f, 0.14f}, {0.0f, -40.0f, 0.0f}, {0.14f, 0.18f, 0.08f}),
          COW_PATCH);
    m.Add(mf::Sphere(0.5f, 12, 8), pose.Place({0.0f, 0.7f, 0.04f}, {}, {0.16f, 0.1f, 0.14f}), COW_PATCH);
    for (float s : {-1.0f, 1.0f}) {
        m.Add(mf::Sphere(0.5f, 10, 6), pose.Place({s * 0.1f, 0.22f, 0.37f}, {}, {0.06f, 0.08f, 0.03f}), DARK, true);
        m.Add(mf::Cone(0.055f, 0.2f, 12), pose.Place({s * 0.26f, 0.7f, 0.0f}, {0.0f, 0.0f, s * -55.0f}), HORN, true);
        m.Add(mf::Sphere(0.5f, 14, 8),
              pose.Place({s * 0.4f, 0.5f, 0.0f}, {0.0f, 0.0f, s * 24.0f}, {0.22f, 0.09f, 0.13f}), COW);
        m.Add(mf::Sphere(0.5f, 10, 6),
              pose.Place({s * 0.41f, 0.5f, 0.03f}, {0.0f, 0.0f, s * 24.0f}, {0.15f, 0.05f, 0.08f}), COW_MUZZLE);
        AddEye(m, pose({s * 0.15f, 0.46f, 0.23f}), 0.07f, pose({s * 0.2f, 0.1f, 1.0f}), EYE);
    }
}

void Bunny(ObjectModel& m) {
    const Pose pose = HeadPose();
    m.Add(mf::Sphere(0.5f, 24, 16), pose.Place({0.0f, 0.3f, 0.0f}, {}, {0.62f, 0.56f, 0.52f}), BUNNY);
    for (float s : {-1.0f, 1.0f}) {
        m.Add(mf::Sphere(0.5f, 14, 10),
              pose.Place({s * 0.12f, 0.8f, -0.02f}, {0.0f, 0.0f, s * -10.0f}, {0.17f, 0.52f, 0.1f}), BUNNY);
        // The inner ear is thinner than the outer but 0.04 further forward, so its front is at
        // 0.045 and the outer's at 0.03. At the same z it would be hidden inside.
        m.Add(mf::Sphere(0.5f, 12, 10),
              pose.Place({s * 0.12f, 0.79f, 0.02f}, {0.0f, 0.0f, s * -10.0f}, {0.09f, 0.38f, 0.05f}), BUNNY_EAR);
        m.Add(mf::Sphere(0.5f, 14, 10), pose.Place({s * 0.06f, 0.2f, 0.23f}, {}, {0.14f, 0.11f, 0.1f}), MUZZLE_WHITE,
              true);
        AddEye(m, pose({s * 0.13f, 0.36f, 0.22f}), 0.07f, pose({s * 0.2f, 0.1f, 1.0f}), EYE);
        m.Add(mf::Sphere(0.05f, 10, 6), pose.Place({s * 0.2f, 0.22f, 0.2f}), BLUSH, true);
    }
    m.Add(mf::Sphere(0.5f, 12, 8), pose.Place({0.0f, 0.26f, 0.27f}, {}, {0.07f, 0.05f, 0.05f}), BUNNY_EAR);
    m.Add(ModelParts::RoundedBox({0.07f, 0.07f, 0.03f}, 0.01f, 2), pose.Place({0.0f, 0.12f, 0.27f}), MUZZLE_WHITE,
          true);
}

void Horse(ObjectModel& m) {
    const Pose pose = HeadPose();
    m.Add(mf::Sphere(0.5f, 26, 18), pose.Place({0.0f, 0.5f, 0.0f}, {}, {0.46f, 0.66f, 0.46f}), HORSE);
    m.Add(mf::Sphere(0.5f, 22, 14), pose.Place({0.0f, 0.18f, 0.06f}, {}, {0.44f, 0.32f, 0.4f}), HORSE_MUZZLE);
    // At its middle the blaze reaches z = 0.24 where the head ends at 0.23, so only a thin layer
    // stands clear. Raising the head's depth from 0.46 to 0.48 would already bring the two level
    // there.
    m.Add(mf::Sphere(0.5f, 10, 8), pose.Place({0.0f, 0.5f, 0.22f}, {}, {0.08f, 0.36f, 0.04f}), MUZZLE_WHITE, true);
    for (float s : {-1.0f, 1.0f}) {
        m.Add(mf::Sphere(0.5f, 10, 6), pose.Place({s * 0.09f, 0.15f, 0.24f}, {}, {0.05f, 0.07f, 0.03f}), DARK, true);
        m.Add(mf::Cone(0.07f, 0.22f, 12),
              pose.Place({s * 0.13f, 0.86f, -0.03f}, {0.0f, 0.0f, s * -12.0f}, {1.0f, 1.0f, 0.6f}), HORSE);
        // The x part of 0.6 turns the eyes about 31 degrees outward; the other animals use 0.15 to
        // 0.25.
        AddEye(m, pose({s * 0.17f, 0.58f, 0.14f}), 0.065f, pose({s * 0.6f, 0.0f, 1.0f}), EYE);
    }
    // Forelock and mane fall between the ears and down the back of the head.
    const Vector3 mane[] = {{0.0f, 0.82f, 0.06f}, {0.04f, 0.76f, 0.14f}, {0.0f, 0.72f, -0.16f}, {0.0f, 0.56f, -0.22f}};
    for (Vector3 tuft : mane) {
        m.Add(mf::Sphere(0.5f, 12, 8), pose.Place(tuft, {}, {0.16f, 0.16f, 0.12f}), HORSE_MANE);
    }
}

void Chick(ObjectModel& m) {
    const Pose pose = TippedBack(75.0f);
    m.Add(mf::Sphere(0.38f, 28, 18), pose.Place({0.0f, 0.38f, 0.0f}), CHICK);
    const auto feather = ModelParts::Extrude(ModelParts::LeafOutline(0.2f, 0.08f, 12), 0.04f);
    for (float turn : {-30.0f, 0.0f, 30.0f}) {
        // One value sets both place and lean: a turn of 30 gives x = 0.06 and a roll of -30, which
        // tips the feather towards +x, so the tuft spreads like a fan.
        m.Add(feather, pose.Place({turn * 0.002f, 0.82f, -0.02f}, {0.0f, 0.0f, -turn}), CHICK);
    }
    m.Add(mf::Cone(0.07f, 0.13f, 14), pose.Place({0.0f, 0.42f, 0.4f}, {90.0f, 0.0f, 0.0f}, {1.2f, 1.0f, 0.7f}),
          CHICK_BEAK, true);
    // The lower half of the beak sits 0.05 below the upper one and is pitched 100 degrees instead
    // of 90, so its tip points 10 degrees down and the beak looks open.
    m.Add(mf::Cone(0.06f, 0.1f, 14), pose.Place({0.0f, 0.37f, 0.38f}, {100.0f, 0.0f, 0.0f}, {1.1f, 1.0f, 0.6f}),
          CHICK_BEAK, true);
    for (float s : {-1.0f, 1.0f}) {
        AddEye(m, pose({s * 0.13f, 0.5f, 0.3f}), 0.07f, pose({s * 0.25f, 0.2f, 1.0f}), EYE);
        m.Add(mf::Sphere(0.055f, 10, 6), pose.Place({s * 0.22f, 0.4f, 0.28f}), BLUSH, true);
        m.Add(mf::Sphere(0.5f, 14, 8),
              pose.Place({s * 0.36f, 0.34f, 0.0f}, {0.0f, 0.0f, s * 25.0f}, {0.12f, 0.26f, 0.22f}), CHICK);
        for (int toe = -1; toe <= 1; ++toe) {
            float spread = 0.05f * static_cast<float>(toe);
            AddLimb(m, pose({s * 0.12f, 0.03f, 0.06f}), pose({s * 0.12f + spread, 0.02f, 0.18f}), 0.025f, CHICK_BEAK,
                    true, 6, LIMB_RINGS);
        }
    }
}

// Drawn facing +z, then turned side on and laid down: a sheep reads by its woolly outline.
void Sheep(ObjectModel& m) {
    // The right-hand turn applies first: the yaw of 90 degrees swings the head from +z to +x, and
    // only then is the sheep tipped back. Order matters, since swapping the factors gives a
    // different pose.
    const Pose pose{TippedBack(95.0f).turn * Quaternion::Euler({0.0f, 90.0f, 0.0f})};
    const Vector3 body{0.0f, 0.4f, -0.06f};
    m.Add(mf::Sphere(0.5f, 12, 8), pose.Place(body, {}, {0.58f, 0.44f, 0.66f}), WOOL);
    for (Vector3 d : SpreadDirections(14)) {
        // Directions that point well down are skipped, which keeps wool off the underside where
        // the legs are.
        if (d.y < -0.45f) continue;
        // Tuft centres lie just inside the body, whose half sizes are 0.29, 0.22 and 0.33, and
        // their 0.14 radius makes them bulge. For d = (1, 0, 0) the wool reaches 0.39 to the side
        // against 0.29 for the body.
        m.Add(mf::Sphere(0.14f, 10, 6), pose.Place(body + Vector3::Scale(d, {0.25f, 0.18f, 0.3f})), WOOL);
    }
    const Vector3 head{0.0f, 0.38f, 0.36f};
    m.Add(mf::Sphere(0.5f, 14, 10), pose.Place(head, {}, {0.26f, 0.3f, 0.26f}), SHEEP_FACE, true);
    m.Add(mf::Sphere(0.09f, 8, 6), pose.Place(head + Vector3{0.0f, 0.15f, -0.02f}), WOOL);
    for (float s : {-1.0f, 1.0f}) {
        m.Add(mf::Sphere(0.07f, 8, 6), pose.Place(head + Vector3{s * 0.08f, 0.14f, -0.04f}), WOOL);
        m.Add(mf::Sphere(0.5f, 10, 6),
              pose.Place(head + Vector3{s * 0.17f, 0.06f, -0.02f}, {0.0f, 0.0f, s * 30.0f}, {0.14f, 0.06f, 0.08f}),
              SHEEP_FACE, true);
        AddEye(m, pose(head + Vector3{s * 0.06f, 0.04f, 0.11f}), 0.045f, pose({s * 0.2f, 0.1f, 1.0f}), EYE);
        // Together with the loop over s this gives four legs, in a front pair and a back pair.
        for (float z : {0.14f, -0.24f}) {
            AddRod(m, pose({s * 0.14f, 0.2f, z}), pose({s * 0.14f, 0.0f, z}), 0.045f, SHEEP_FACE, true, 10);
        }
    }
    m.Add(mf::Torus(0.13f, 0.025f, 18, 6), pose.Place(head + Vector3{0.0f, -0.1f, -0.06f}, {20.0f, 0.0f, 0.0f}),
          RIBBON);
    for (float s : {-1.0f, 1.0f}) {
        m.Add(mf::Sphere(0.5f, 8, 5),
              pose.Place(head + Vector3{s * 0.05f, -0.16f, 0.06f}, {0.0f, 0.0f, s * 30.0f}, {0.09f, 0.06f, 0.04f}),
              RIBBON);
    }
}

}  // namespace

// The theme id and all eight item ids begin with "animals", although the function is named for the
// farm. Builders are only stored here, not run.
ThemeDesign FarmTheme() {
    return {"animals",
            "Pets & Farm",
            {{
                {"animals/cat", "Cat", Cat},
                {"animals/dog", "Dog", Dog},
                {"animals/pig", "Pig", Pig},
                {"animals/cow", "Cow", Cow},
                {"animals/bunny", "Bunny", Bunny},
                {"animals/horse", "Horse", Horse},
                {"animals/chick", "Chick", Chick},
                {"animals/sheep", "Sheep", Sheep},
            }}};
}

}  // namespace Designs::NatureParts
