/*
 * Keeps GPU copies of meshes, keyed by mesh address, and uploads one when Get first sees it or
 * finds its version changed. Get returns an entry ready to draw, BindInstances then points its
 * per-instance attributes into a buffer, and Sweep drops entries whose mesh has died or gone
 * unused. All of this needs a current GL context; only the destructor checks for one.
 */
#include "engine/render/MeshGpuCache.h"

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/GlContext.h"
#include "engine/render/VertexLayout.h"

namespace engine {
namespace {

const void* ByteOffset(std::size_t offset) { return reinterpret_cast<const void*>(offset); }

void Attribute(unsigned location, int components, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, stride, ByteOffset(offset));
}

// Writes ten floats per vertex: position 3, normal 3, colour 4. Upload's offsets and VERTEX_FLOATS
// must match this order. Missing normals are computed on a copy, so drawing does not change the
// shared mesh.
std::vector<float> Interleave(const Mesh& mesh) {
    std::vector<Vector3> normals = mesh.Normals();
    if (normals.size() != mesh.Vertices().size()) {
        Mesh copy = mesh;
        copy.RecalculateNormals();
        normals = copy.Normals();
    }
    const std::vector<Color>& colors = mesh.Colors();
    bool hasColors = colors.size() == mesh.Vertices().size();
    std::vector<float> data;
    data.reserve(mesh.Vertices().size() * static_cast<std::size_t>(VertexLayout::VERTEX_FLOATS));
    for (std::size_t i = 0; i < mesh.Vertices().size(); ++i) {
        Vector3 p = mesh.Vertices()[i];
        Vector3 n = normals[i];
        Color c = hasColors ? colors[i] : Color::White();
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a});
    }
    return data;
}

}  // namespace

MeshGpuCache::~MeshGpuCache() {
    if (!GlContextCurrent()) return;
    for (auto& [mesh, entry] : entries_) Free(entry);
}

void MeshGpuCache::Free(Entry& entry) {
    if (entry.vertexArray != 0) glDeleteVertexArrays(1, &entry.vertexArray);
    if (entry.vertexBuffer != 0) glDeleteBuffers(1, &entry.vertexBuffer);
    if (entry.indexBuffer != 0) glDeleteBuffers(1, &entry.indexBuffer);
    entry.vertexArray = entry.vertexBuffer = entry.indexBuffer = 0;
    entry.valid = false;
    entry.bytes.Set(0);
}

const MeshGpuCache::Entry* MeshGpuCache::Get(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh) return nullptr;
    // Makes an empty entry on first sight. Its unset owner counts as expired, so it goes on to
    // validation and upload.
    Entry& entry = entries_[mesh.get()];
    entry.lastFrame = frame_;
    // Two live objects never share an address, so an unexpired owner is this very mesh.
    bool same = !entry.owner.expired();
    // A mesh already found invalid gets null here, so its problem is logged once per version and
    // not on every draw.
    if (same && entry.version == mesh->Version()) return entry.valid ? &entry : nullptr;
    entry.owner = mesh;
    entry.version = mesh->Version();
    std::string problem;
    if (!mesh->Validate(problem)) {
        Log::Error("Cannot draw " + problem);
        // Drops buffers left from an earlier version, or from a dead mesh at the same address,
        // which must not be drawn for this one.
        Free(entry);
        return nullptr;
    }
    Upload(entry, *mesh);
    return &entry;
}

void MeshGpuCache::Upload(Entry& entry, const Mesh& mesh) {
    // The names are made once and reused by later uploads; glBufferData replaces the old contents
    // whatever their size.
    if (entry.vertexArray == 0) {
        glGenVertexArrays(1, &entry.vertexArray);
        glGenBuffers(1, &entry.vertexBuffer);
        glGenBuffers(1, &entry.indexBuffer);
    }
    std::vector<float> vertices = Interleave(mesh);
    glBindVertexArray(entry.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    // The element buffer binding is stored in the bound vertex array, so this must come after
    // glBindVertexArray.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);
    const std::vector<std::uint32_t>& indices = mesh.Triangles();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    auto stride = static_cast<GLsizei>(VertexLayout::VERTEX_FLOATS * sizeof(float));
    Attribute(VertexLayout::POSITION, 3, stride, 0);
    Attribute(VertexLayout::NORMAL, 3, stride, 3 * sizeof(float));
    Attribute(VertexLayout::COLOR, 4, stride, 6 * sizeof(float));
    // These are only enabled here. Their pointers come from BindInstances, which must run before
    // the mesh is drawn.
    for (unsigned location = VertexLayout::MODEL; location <= VertexLayout::INSTANCE_OUTLINE; ++location) {
        glEnableVertexAttribArray(location);
        glVertexAttribDivisor(location, 1);
    }
    glBindVertexArray(0);
    entry.indexCount = static_cast<GLsizei>(indices.size());
    entry.triangles = mesh.TriangleCount();
    entry.valid = true;
    entry.bytes.Set(static_cast<std::int64_t>(vertices.size() * sizeof(float) + indices.size() * sizeof(std::uint32_t)));
}

// Leaves the vertex array bound for the draw that follows. `repeat` is how many consecutive
// instances share one record: with 2, instances 0 and 1 read record 0, and 2 and 3 read record 1.
void MeshGpuCache::BindInstances(const Entry& entry, GLuint instanceBuffer, std::size_t offset, unsigned repeat) {
    using VertexLayout::MeshInstance;
    glBindVertexArray(entry.vertexArray);
    for (unsigned location = VertexLayout::MODEL; location <= VertexLayout::INSTANCE_OUTLINE; ++location) {
        glVertexAttribDivisor(location, repeat);
    }
    // glVertexAttribPointer captures the buffer bound at the time of the call, so this binding
    // must come before the pointers.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
    for (unsigned column = 0; column < 4; ++column) {
        glVertexAttribPointer(VertexLayout::MODEL + column, 4, GL_FLOAT, GL_FALSE, stride,
                              ByteOffset(offset + offsetof(MeshInstance, model) + sizeof(float) * 4 * column));
    }
    glVertexAttribPointer(VertexLayout::INSTANCE_COLOR, 4, GL_FLOAT, GL_FALSE, stride,
                          ByteOffset(offset + offsetof(MeshInstance, color)));
    glVertexAttribPointer(VertexLayout::INSTANCE_EMISSION, 4, GL_FLOAT, GL_FALSE, stride,
                          ByteOffset(offset + offsetof(MeshInstance, emission)));
    glVertexAttribPointer(VertexLayout::INSTANCE_PARAMS, 4, GL_FLOAT, GL_FALSE, stride,
                          ByteOffset(offset + offsetof(MeshInstance, params)));
    glVertexAttribPointer(VertexLayout::INSTANCE_OUTLINE, 4, GL_FLOAT, GL_FALSE, stride,
                          ByteOffset(offset + offsetof(MeshInstance, outlineColor)));
}

// At frame 100 with idleFrames 60, an entry last fetched in frame 40 goes and one from frame 41
// stays. Pointers that Get returned for dropped entries become invalid.
void MeshGpuCache::Sweep(std::int64_t idleFrames) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.expired() || frame_ - it->second.lastFrame >= idleFrames) {
            Free(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
