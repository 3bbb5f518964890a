/*
 * Checks the generated object kinds against the limits that levels, rendering and physics set for
 * them. The fixture builds the kinds of all packs once, in pack order, and the tests of size,
 * triangles and shape walk that shared list, so they must leave it unchanged. The order matters as
 * well, because the level window test measures the distance between repeats by list index. The
 * remaining tests read the pack list and design tables directly, or make the kinds they need.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/ConvexHull.h"
#include "engine/render/Mesh.h"
#include "game/content/objects/ObjectCatalogue.h"
#include "game/content/objects/ObjectModel.h"
#include "game/content/objects/designs/Designs.h"

namespace {

using engine::Vector3;

// Levels draw up to this many consecutive kinds of the catalogue.
constexpr std::size_t LEVEL_WINDOW = 60;
constexpr std::size_t MAX_NAME_LENGTH = 14;
// Chunky enough to pick from above and to rest stably in a heap.
constexpr float MIN_EXTENT = 0.25f;
constexpr int MAX_VERTICES = 2500;

// Keeps the pack's name beside the kind, so that a failure can say where it came from and kinds
// can be grouped by pack.
struct Made {
    std::string pack;
    ObjectKind kind;
};

// Size of the box around the points, which must not be empty. Starting from the first point and
// not from zero keeps the origin out: x values 2 and 5 give 3, where a start at zero would give 5.
Vector3 Extent(const std::vector<Vector3>& points) {
    Vector3 lo = points.front();
    Vector3 hi = points.front();
    for (Vector3 p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    return hi - lo;
}

class ObjectCatalogueTest : public ::testing::Test {
protected:
    // The whole catalogue in the order levels draw it: the default pack, then unlock order.
    static void SetUpTestSuite() {
        all_ = new std::vector<Made>();
        for (const PackInfo& pack : ObjectCatalogue::Packs()) {
            // The kind is moved into the list, while the pack's name is copied for each entry.
            for (ObjectKind& kind : ObjectCatalogue::MakeKinds(pack)) all_->push_back({pack.name, std::move(kind)});
        }
    }
    static void TearDownTestSuite() {
        delete all_;
        all_ = nullptr;
    }
    static inline std::vector<Made>* all_ = nullptr;
};

TEST_F(ObjectCatalogueTest, PacksComeInUnlockOrderWithTheirSizes) {
    const auto& packs = ObjectCatalogue::Packs();
    // An assertion that stops the test, because the lines below index into the list. The extra
    // entry is the default pack at index 0.
    ASSERT_EQ(packs.size(), 1u + ObjectCatalogue::PACK_COUNT);
    EXPECT_EQ(packs[0].name, "Default");
    // As many as the level window, so the default pack alone can fill the largest one.
    EXPECT_GE(packs[0].designs.size(), 60u);
    // The samples pin both runs of the unlock order. Packs 138 to 147 come first, at their number
    // minus 137, then packs 01 to 137 at their number plus 10: Pack99 is at 109.
    const std::vector<std::pair<std::size_t, std::string>> named{
        {1, "Pack138"}, {10, "Pack147"}, {11, "Pack01"}, {19, "Pack09"}, {20, "Pack10"}, {109, "Pack99"},
        {110, "Pack100"}, {147, "Pack137"}};
    for (const auto& [index, name] : named) EXPECT_EQ(packs[index].name, name);
    for (std::size_t p = 1; p < packs.size(); ++p) EXPECT_EQ(packs[p].designs.size(), 8u) << packs[p].name;
    // Compares addresses, so Find must return the entry in the list itself and not a copy. Names
    // match exactly, zero padding included.
    EXPECT_EQ(ObjectCatalogue::Find("Pack05"), &packs[15]);
    EXPECT_EQ(ObjectCatalogue::Find("Pack5"), nullptr);
}

TEST_F(ObjectCatalogueTest, EveryKindIsAValidChunkyObjectOfTheCommonSize) {
    for (const Made& made : *all_) {
        const ObjectKind& kind = made.kind;
        SCOPED_TRACE(made.pack + " " + kind.shape);
        ASSERT_NE(kind.mesh, nullptr);
        std::string problem;
        EXPECT_TRUE(kind.mesh->Validate(problem)) << problem;
        EXPECT_LE(kind.mesh->VertexCount(), MAX_VERTICES);
        // Checked on its own because std::min and std::max can pass over a NaN, which would leave
        // the size checks below unaware of it.
        bool finite = std::all_of(kind.mesh->Vertices().begin(), kind.mesh->Vertices().end(), [](Vector3 p) {
            return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
        });
        EXPECT_TRUE(finite) << "a position is not a number";
        // A NaN length fails this comparison too, so one test covers both zero and broken normals.
        bool unitNormals = std::all_of(kind.mesh->Normals().begin(), kind.mesh->Normals().end(), [](Vector3 n) {
            return std::abs(n.Magnitude() - 1.0f) < 1e-3f;
        });
        EXPECT_TRUE(unitNormals) << "a normal is zero or not a number";
        Vector3 size = kind.mesh->GetBounds().Size();
        // The longest side is held to the common size, whichever axis it lies on; the shortest
        // only has a lower limit.
        EXPECT_NEAR(std::max({size.x, size.y, size.z}), ObjectModel::KIND_SIZE, 1e-3f);
        EXPECT_GE(std::min({size.x, size.y, size.z}), MIN_EXTENT);
        EXPECT_FALSE(kind.name.empty());
        EXPECT_LE(kind.name.size(), MAX_NAME_LENGTH);

        ASSERT_NE(kind.hull, nullptr);
        // Four points are the fewest that can enclose a volume, and Extent below needs at least
        // one.
        ASSERT_GE(kind.hull->PointCount(), 4);
        std::vector<Vector3> corners;
        for (int i = 0; i < kind.hull->PointCount(); ++i) corners.push_back(kind.hull->Point(i));
        // The hull must follow the mesh: not flat, and nearly as large as what is drawn.
        Vector3 hullSize = Extent(corners);
        // The hull may be a tenth thinner than the mesh limit: 0.25 * 0.9 = 0.225.
        EXPECT_GE(std::min({hullSize.x, hullSize.y, hullSize.z}), MIN_EXTENT * 0.9f);
        EXPECT_GE(std::max({hullSize.x, hullSize.y, hullSize.z}), 0.95f * ObjectModel::KIND_SIZE);
    }
}

// The largest heap a level holds, and what the renderer may draw of it in a frame, lit and
// into the shadow map.
constexpr int HEAP_OBJECTS = 180;
// Shared among 180 objects this leaves 833 triangles for each, lit and shadow mesh together.
constexpr int HEAP_TRIANGLES = 150000;
// A round part's shadow drawn as a hexagon is 13% narrower across its flats (and the lit mesh
// is refitted to the full size): some 5 pixels on a kind 80 across, within the shadow's soft edge.
constexpr float SHADOW_SIZE_GAP = 0.14f;
// Fails the build, not a test run, when the budget for one kind grows too large for the heap.
static_assert(HEAP_OBJECTS * ObjectModel::KIND_TRIANGLE_BUDGET <= HEAP_TRIANGLES);

TEST_F(ObjectCatalogueTest, EveryKindKeepsToItsTriangleBudgetWithAShadowCopyOfItsShape) {
    for (const Made& made : *all_) {
        const ObjectKind& kind = made.kind;
        SCOPED_TRACE(made.pack + " " + kind.shape);
        ASSERT_NE(kind.mesh, nullptr);
        ASSERT_NE(kind.shadowMesh, nullptr);
        std::string problem;
        EXPECT_TRUE(kind.shadowMesh->Validate(problem)) << problem;
        EXPECT_LE(kind.mesh->TriangleCount(), ObjectModel::LIT_TRIANGLE_BUDGET);
        // The two meshes share one budget, so a lit mesh near its own limit leaves less for the
        // shadow copy.
        EXPECT_LE(kind.mesh->TriangleCount() + kind.shadowMesh->TriangleCount(), ObjectModel::KIND_TRIANGLE_BUDGET);
        EXPECT_LE(kind.shadowMesh->TriangleCount(), kind.mesh->TriangleCount());
        // Coarser, the same shape: the copy fills the same box to within a few pixels of a kind
        // some 80 pixels across, less than a soft shadow's edge.
        Vector3 lit = kind.mesh->GetBounds().Size();
        Vector3 shadow = kind.shadowMesh->GetBounds().Size();
        // The gap is checked in both directions, so a shadow larger than the mesh fails as well. A
        // hexagon of width 1 measures 0.866 across its flats, a gap of 0.134 that just fits.
        for (float gap : {lit.x - shadow.x, lit.y - shadow.y, lit.z - shadow.z})
            EXPECT_NEAR(gap, 0.0f, SHADOW_SIZE_GAP);
    }
}

TEST_F(ObjectCatalogueTest, KindsOfOnePackDifferInShape) {
    std::map<std::string, std::set<std::string>> shapes;
    std::map<std::string, int> counts;
    for (const Made& made : *all_) {
        shapes[made.pack].insert(made.kind.shape);
        ++counts[made.pack];
    }
    // A repeated shape makes the set smaller than the count: 8 kinds with one repeat give 7
    // shapes.
    for (const auto& [pack, count] : counts) EXPECT_EQ(static_cast<int>(shapes[pack].size()), count) << pack;
}

TEST_F(ObjectCatalogueTest, AnyLevelWindowOfKindsDiffersPairwiseInShapeOrColour) {
    // Holds the latest index of each shape and colour pair. Comparing with the latest is enough,
    // since any earlier one lies further back.
    std::map<std::pair<std::string, std::string>, std::size_t> lastSeen;
    for (std::size_t i = 0; i < all_->size(); ++i) {
        const ObjectKind& kind = (*all_)[i].kind;
        auto key = std::make_pair(kind.shape, kind.color);
        auto it = lastSeen.find(key);
        if (it != lastSeen.end()) {
            // A window of 60 from index 10 covers 10 to 69, so a repeat at 70 passes and one at 69
            // fails.
            EXPECT_GE(i - it->second, LEVEL_WINDOW) << kind.shape << " '" << kind.color << "' at " << it->second
                                                    << " and " << i << " (" << (*all_)[i].pack << ")";
        }
        lastSeen[key] = i;
    }
}

TEST_F(ObjectCatalogueTest, DesignIdsAreUniqueAcrossEveryTable) {
    std::set<std::string> ids;
    // All the tables feed the same set, so an id used in two different tables fails just like one
    // used twice in the same table.
    auto add = [&ids](const KindDesign& design) {
        EXPECT_TRUE(ids.insert(std::string(design.id)).second) << design.id;
        EXPECT_NE(design.build, nullptr) << design.id;
    };
    for (const KindDesign& design : Designs::Default()) add(design);
    for (const KindDesign& design : Designs::Tutorial()) add(design);
    // Pointers let the loop visit the four groups without copying their tables.
    for (const auto* group : {&Designs::FoodThemes(), &Designs::PlayThemes(), &Designs::NatureThemes(),
                              &Designs::ThingsThemes()}) {
        for (const ThemeDesign& theme : *group) {
            for (const KindDesign& design : theme.kinds) add(design);
        }
    }
}

TEST_F(ObjectCatalogueTest, ALaterRoundOfAThemeShowsTheSameShapesInOtherColours) {
    const auto& packs = ObjectCatalogue::Packs();
    // Pack138 and the pack one full turn of themes later share a theme.
    const PackInfo& first = packs[1];
    std::size_t themes = 0;
    for (std::size_t p = 2; p < packs.size() && themes == 0; ++p) {
        // The distance from the first pack at index 1, so a match at p = 50 gives 49. The search
        // starts at 2, which leaves 0 free to mean that nothing was found.
        if (packs[p].theme == first.theme && packs[p].color != first.color) themes = p - 1;
    }
    ASSERT_GT(themes, 0u) << "the first theme never comes back in another colour";
    const PackInfo& later = packs[1 + themes];
    auto a = ObjectCatalogue::MakeKinds(first);
    auto b = ObjectCatalogue::MakeKinds(later);
    ASSERT_EQ(a.size(), b.size());
    int recoloured = 0;
    for (std::size_t k = 0; k < a.size(); ++k) {
        EXPECT_EQ(a[k].shape, b[k].shape);
        // Equal vertex counts show that the later round changes the colours and not the geometry.
        EXPECT_EQ(a[k].mesh->Vertices().size(), b[k].mesh->Vertices().size());
        if (a[k].mesh->Colors() != b[k].mesh->Colors()) ++recoloured;
    }
    EXPECT_EQ(recoloured, static_cast<int>(a.size()));
}

TEST_F(ObjectCatalogueTest, TutorialHasThreeKindsOfDifferentShapes) {
    // These kinds are made by a call of their own and are not in the shared list, so the checks
    // above do not cover them.
    auto kinds = ObjectCatalogue::MakeTutorialKinds();
    ASSERT_EQ(kinds.size(), 3u);
    std::set<std::string> shapes;
    for (const ObjectKind& kind : kinds) {
        ASSERT_NE(kind.mesh, nullptr);
        shapes.insert(kind.shape);
    }
    EXPECT_EQ(shapes.size(), 3u);
}

}  // namespace
