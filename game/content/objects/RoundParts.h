// The engine's primitives as design parts: the round ones are made through PartDetail, so a kind
// can remake them at the tessellation its size on screen needs; the rest are the engine's own.
// Designs reach these as `mf::`, with the engine's arguments.
#pragma once

#include <memory>

#include "engine/render/MeshFactory.h"

namespace RoundParts {

using engine::MeshFactory::Cube;
using engine::MeshFactory::FromTriangles;
using engine::MeshFactory::NormalMode;

std::shared_ptr<engine::Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
std::shared_ptr<engine::Mesh> Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 24);
std::shared_ptr<engine::Mesh> Cone(float radius = 0.5f, float height = 1.0f, int segments = 24);
std::shared_ptr<engine::Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int rings = 8);
std::shared_ptr<engine::Mesh> Torus(float majorRadius = 0.35f, float minorRadius = 0.15f, int segments = 32,
                                    int sides = 16);

}  // namespace RoundParts
