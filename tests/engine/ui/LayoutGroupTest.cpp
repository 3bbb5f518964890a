// Horizontal layout groups: child positions with padding, spacing and alignment, expansion with
// and without size control, and children left out of the layout.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using engine::HorizontalLayoutGroup;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;

// Builds a row of three cells under a HorizontalLayoutGroup and compares their screen positions
// with sums worked out by hand. Each test changes group or child settings, runs the layout through
// LayoutNow or UiRenderer::BuildMesh, and only then reads positions, since these reflect the last
// layout run. Lefts turns screen corners into offsets from the row's left edge, and ExpectValues
// compares them. The last test builds its own vertical list to check a fitter that takes its
// height from the layout.
class LayoutGroupTest : public ::testing::Test {
protected:
    LayoutGroupTest() {
        // An 800 x 200 row on the screen centre: x 140..940, y 860..1060.
        row_ = &uitest::UiTestScene::Child(canvas_, "Row", {0, 0}, {800, 200});
        group_ = &row_->GetGameObject().AddComponent<HorizontalLayoutGroup>();
        // The order is left, right, top, bottom, so this is 20 on the left and 5 at the top.
        group_->SetPadding({20, 0, 5, 0});
        group_->SetSpacing(10);
        // With expansion off in both directions the cells stay packed, so tests that want spare
        // space shared out must turn it on.
        group_->SetChildForceExpandWidth(false);
        group_->SetChildForceExpandHeight(false);
        // The widths add up to 400; with two gaps of 10 and the left padding the content is 440 of
        // the row's 800.
        for (float width : {100.0f, 200.0f, 100.0f}) {
            RectTransform& child = RectTransform::Create("Cell", row_->GetTransform());
            child.SetSizeDelta({width, 50});
            cells_.push_back(&child);
        }
    }

    std::vector<float> Lefts() {
        std::vector<float> lefts;
        for (RectTransform* cell : cells_) {
            // Corner 0 is the bottom left, and 140 is the row's left edge on screen. Inactive
            // cells are skipped, so the result may be shorter than cells_.
            if (cell->GetGameObject().ActiveSelf()) lefts.push_back(cell->GetWorldCorners()[0].x - 140.0f);
        }
        return lefts;
    }

    static void ExpectValues(const std::vector<float>& actual, const std::vector<float>& expected) {
        // A size mismatch ends this helper here, before the loop could index past the shorter
        // list.
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-2f) << "child " << i;
    }

    uitest::UiTestScene scene_;
    engine::Canvas& canvas_ = scene_.MakeCanvas();
    RectTransform* row_ = nullptr;
    HorizontalLayoutGroup* group_ = nullptr;
    std::vector<RectTransform*> cells_;
};

TEST_F(LayoutGroupTest, PlacesChildrenLeftToRightWithPaddingAndSpacing) {
    engine::UiRenderer ui;
    // Building the mesh also runs the layout, so no LayoutNow call is needed first.
    ui.BuildMesh();
    // Each left edge is the previous one plus that cell's width and the gap: 20, 20 + 100 + 10 =
    // 130, 130 + 200 + 10 = 340.
    ExpectValues(Lefts(), {20, 130, 340});
    // Pinned below the top padding.
    EXPECT_NEAR(cells_[0]->GetWorldCorners()[1].y, 1060.0f - 5.0f, 1e-3f);

    group_->SetChildAlignment(TextAnchor::MiddleCenter);
    group_->LayoutNow();
    // 440 wide with padding: 360 spare, half of it before.
    ExpectValues(Lefts(), {200, 310, 520});
    // Vertically the content is 50 + 5 = 55 of 200, so half of the spare 145 is added to the top
    // padding: 77.5 below the row's top.
    EXPECT_NEAR(cells_[0]->GetWorldCorners()[1].y, 1060.0f - (5.0f + (200.0f - 55.0f) * 0.5f), 1e-3f);
}

TEST_F(LayoutGroupTest, ForceExpandSpreadsCellsOrGrowsControlledChildren) {
    group_->SetChildForceExpandWidth(true);
    // The share is 120 each, giving cells of 220, 320 and 220. The second starts at 20 + 220 + 10
    // = 250 and the third at 250 + 320 + 10 = 580, with each child at the left of its cell.
    group_->LayoutNow();
    // Cells grow by an equal share of the 360 spare units; children keep their width.
    ExpectValues(Lefts(), {20, 250, 580});
    EXPECT_NEAR(cells_[1]->GetRect().width, 200.0f, 1e-3f);

    group_->SetChildControlWidth(true);
    group_->SetChildControlHeight(true);
    group_->SetChildForceExpandHeight(true);
    group_->LayoutNow();
    // Once the group controls the width, the cells' own sizes no longer count; with no
    // LayoutElement to ask for more, all three get the same (800 - 20 - 20) / 3, about 253.3.
    float share = (800.0f - 20.0f - 20.0f) / 3.0f;
    ExpectValues(Lefts(), {20, 20 + share + 10, 20 + 2 * (share + 10)});
    EXPECT_NEAR(cells_[2]->GetRect().width, share, 1e-2f);
    // Controlled and expanded height fills the row less its top padding: 200 - 5.
    EXPECT_NEAR(cells_[2]->GetRect().height, 195.0f, 1e-2f);
}

TEST_F(LayoutGroupTest, LayoutElementsAndInactiveChildren) {
    group_->SetChildControlWidth(true);
    cells_[0]->GetGameObject().AddComponent<engine::LayoutElement>().SetPreferredWidth(150);
    cells_[1]->GetGameObject().SetActive(false);
    auto& element = cells_[2]->GetGameObject().AddComponent<engine::LayoutElement>();
    element.SetPreferredWidth(60);
    group_->LayoutNow();
    // The inactive middle cell takes neither width nor a gap, so the last cell starts at 20 + 150
    // + 10.
    ExpectValues(Lefts(), {20, 180});
    EXPECT_NEAR(cells_[0]->GetRect().width, 150.0f, 1e-3f);

    // An ignored child stays active but keeps its own placement. It is centred by hand, and the
    // next layout must leave it at the row's centre, x 540.
    element.SetIgnoreLayout(true);
    cells_[2]->SetAnchoredPosition({0, 0});
    cells_[2]->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    group_->LayoutNow();
    EXPECT_NEAR(cells_[2]->ScreenPosition().x, 540.0f, 1e-3f);
    // Axis 0 is horizontal. Only the first cell still counts, and a single cell adds no spacing.
    EXPECT_NEAR(group_->TotalPreferred(0), 20.0f + 150.0f, 1e-3f);
}

TEST_F(LayoutGroupTest, ContentSizeFitterWrapsAColumn) {
    RectTransform& list = uitest::UiTestScene::Child(canvas_, "List", {0, 0}, {300, 10}, {0.5f, 1});
    // A pivot and anchor at the top make the list grow downwards from y 1920 when its height
    // changes.
    list.SetPivot({0.5f, 1});
    auto& column = list.GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    column.SetSpacing(20);
    column.SetPadding({0, 0, 10, 10});
    for (int i = 0; i < 4; ++i) RectTransform::Create("Item", list.GetTransform()).SetSizeDelta({300, 100});
    // The fitter replaces the starting height of 10 with the column's preferred height: 10 + 400 +
    // 60 + 10 = 480.
    list.GetGameObject().AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::FitMode::PreferredSize);
    engine::UiRenderer ui;
    ui.BuildMesh();
    EXPECT_NEAR(list.GetRect().height, 10 + 4 * 100 + 3 * 20 + 10, 1e-3f);
    RectTransform& last = *list.GetTransform().GetChild(3).GetGameObject().GetComponent<RectTransform>();
    // The list's bottom is at 1920 - 480 = 1440, and the last item ends 10 above it because of the
    // bottom padding.
    EXPECT_NEAR(last.GetWorldCorners()[0].y, 1920.0f - list.GetRect().height + 10.0f, 1e-3f);
}

}  // namespace
