#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/detail/Gl.h"

namespace engine {

namespace gl {

/// The part of a Mesh that lives in the context.
struct MeshStorage {
    VertexArray array;
    Buffer vertices;
    Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
};

/// The state that RenderPasses promises.
void ResetState(bool depthTest);
void Clear(Color color);

}  // namespace gl

/// Draws a DrawList into the bound target.
class WorldPainter {
public:
    /// With no `background` the sky is drawn. `time` is in seconds, and moves the patterns.
    void Paint(const DrawList& list, std::optional<Color> background, float time);
    void PaintSprites(const DrawList& list);

private:
    void UploadInstances(const DrawList& list);
    void PaintBatch(const DrawList::Batch& batch, size_t firstInstance, const CameraView& view, float time);
    void PaintSky(const CameraView& view);

    gl::Program& ProgramFor(const Material& material);

    std::map<std::tuple<Pattern, Shading, bool, bool, bool>, gl::Program> surfacePrograms;
    gl::Program skyProgram{"sky"}, spriteProgram{"sprite"};
    gl::VertexArray emptyArray;
    gl::MeshStorage sprites;
    std::vector<uint32_t> spriteIndices;
    gl::Buffer instanceBuffer;
    std::vector<DrawList::Instance> instances;
};

}  // namespace engine
