#include "engine/physics/HullShape.h"

#include <utility>

#include "engine/physics/ConvexHull.h"

namespace engine {

HullShape::HullShape(std::shared_ptr<const ConvexHull> hull)
    // Bullet only reads the points; the hull they belong to lives as long as the shape.
    : btConvexPointCloudShape(const_cast<btVector3*>(hull->BulletPoints().data()), hull->PointCount(),
                              btVector3(1, 1, 1), true),
      hull_(std::move(hull)) {
    m_shapeType = CUSTOM_POLYHEDRAL_SHAPE_TYPE;
}

btVector3 HullShape::localGetSupportingVertexWithoutMargin(const btVector3& direction) const {
    // As Bullet's inline search for its point clouds: the direction scaled, not normalised.
    const btVector3 scaled = direction * m_localScaling;
    return getUnscaledPoints()[hull_->FarthestPoint(scaled)] * m_localScaling;
}

}  // namespace engine
