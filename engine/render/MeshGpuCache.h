// GPU copies of the meshes the renderer draws: a vertex buffer, an index buffer and a vertex
// array with the per-instance attributes enabled. Uploaded on first draw, refreshed when the
// mesh changes, dropped once the mesh itself is gone or has not been asked for in a while (a
// pooled kind out of play), and uploaded again when it is asked for next.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Gl.h"
#include "engine/render/GpuMemory.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshGpuCache {
public:
    struct Entry {
        GLuint vertexArray = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        GLsizei indexCount = 0;
        int triangles = 0;
        std::uint32_t version = 0;
        // The cache's frame when the entry was last asked for.
        std::int64_t lastFrame = 0;
        // Tells a live entry from one whose mesh died and left its address to a new one.
        std::weak_ptr<Mesh> owner;
        bool valid = false;
        GpuAllocation bytes{GpuUse::MeshBuffers};
    };

    MeshGpuCache() = default;
    ~MeshGpuCache();
    MeshGpuCache(const MeshGpuCache&) = delete;
    MeshGpuCache& operator=(const MeshGpuCache&) = delete;

    // The current GPU copy, or null for a mesh that cannot be drawn (logged once per version).
    const Entry* Get(const std::shared_ptr<Mesh>& mesh);
    // Starts the next frame of the count entries are aged by.
    void NextFrame() { ++frame_; }
    // Frees the copies of meshes that no longer exist or were not asked for in the last
    // `idleFrames` frames.
    void Sweep(std::int64_t idleFrames);
    int Count() const { return static_cast<int>(entries_.size()); }

    // Points the per-instance attributes of `entry` at `offset` bytes into `instanceBuffer`,
    // each instance's values serving `repeat` consecutive drawn instances.
    static void BindInstances(const Entry& entry, GLuint instanceBuffer, std::size_t offset, unsigned repeat = 1);

private:
    void Upload(Entry& entry, const Mesh& mesh);
    static void Free(Entry& entry);

    std::unordered_map<const Mesh*, Entry> entries_;
    std::int64_t frame_ = 0;
};

}  // namespace engine
