/*
 * Builds one small model from two parts and checks what comes out: a single valid mesh of the
 * common size, centred, coloured and with a collision hull.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/physics/ConvexHull.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFactory.h"
#include "game/content/objects/ModelParts.h"
#include "game/content/objects/ObjectKind.h"
#include "game/content/objects/ObjectModel.h"

namespace {

using engine::Vector3;

float LargestExtent(const engine::Mesh& mesh) {
    Vector3 size = mesh.GetBounds().Size();
    return std::max({size.x, size.y, size.z});
}

TEST(ObjectModelTest, BuildMergesPartsNormalisesSizeAndCentres) {
    ObjectModel model;
    // The parts sit around x = 10 and x = 14 and are larger than needed, so the size and centre
    // checks pass only if Build itself scales and moves them.
    model.Add(engine::MeshFactory::Cube({4.0f, 2.0f, 2.0f}), {{10.0f, 0.0f, 0.0f}}, {1.0f, 0.0f, 0.0f});
    model.Add(engine::MeshFactory::Sphere(1.0f), {{14.0f, 0.0f, 0.0f}}, {0.0f, 0.0f, 1.0f});
    ObjectKind kind = model.Build("Thing");
    ASSERT_NE(kind.mesh, nullptr);
    std::string problem;
    EXPECT_TRUE(kind.mesh->Validate(problem)) << problem;
    EXPECT_NEAR(LargestExtent(*kind.mesh), ObjectModel::KIND_SIZE, 1e-4f);
    Vector3 centre = kind.mesh->GetBounds().center;
    EXPECT_NEAR(centre.x, 0.0f, 1e-4f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-4f);
    // The parts' colours end up as one entry per merged vertex.
    EXPECT_EQ(kind.mesh->Colors().size(), kind.mesh->Vertices().size());
    ASSERT_NE(kind.hull, nullptr);
    EXPECT_GE(kind.hull->PointCount(), 8);
    EXPECT_LE(kind.hull->PointCount(), 54);
}

}  // namespace
