#include "engine/render/detail/WorldPainter.h"

#include "engine/render/RenderPasses.h"
#include "engine/render/RenderSettings.h"

namespace engine {
namespace {

/// The functions of patterns.glsl, in the order of Pattern.
constexpr std::array kPatternNames{
    "None",   "Stripes", "Dots",  "Wedges", "Football", "Basketball", "Harlequin", "Stars", "Swirl", "Zigzag",
    "Flames", "Melon",   "Eye",   "Face",   "Marble",   "Lava",       "Galaxy",    "Camo",  "Spots", "Facets",
    "Wood",   "Checker", "Bands", "Lanes",  "Chevrons", "Hazard",     "Tiles",     "Polka", "Waves", "Rainbow",
    "Blob",   "Ring",    "Rays",  "Portal", "Streaks",  "Fade",       "Splat"};
static_assert(kPatternNames.size() == size_t(Pattern::Splat) + 1);

void Enable(GLenum feature, bool isOn) { isOn ? glEnable(feature) : glDisable(feature); }

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

std::string Defines(const Material& material) {
    std::string defines = fmt::format("#define PAINT paint{}\n", kPatternNames[size_t(material.pattern)]);
    if (material.shading != Shading::Unlit) defines += "#define LIT\n";
    if (material.shading == Shading::Cartoon) defines += "#define CARTOON\n";
    if (material.metallic > 0) defines += "#define METALLIC\n";
    if (material.texture) defines += "#define TEXTURED\n";
    if (material.mask) defines += "#define MASKED\n";
    return defines;
}

void UseWithView(gl::Program& program, const CameraView& view, bool fog) {
    const RenderSettings& settings = RenderSettings::Instance();
    const Sky sky = settings.skybox ? *settings.skybox : Sky{};
    program.Use();
    program.Set("viewProjection", view.viewProjection);
    program.Set("cameraPosition", view.position);
    program.Set("targetSize", view.size);
    program.Set("fogRange", fog ? Vec2{view.fogStart, view.fogEnd} : Vec2{1e6f, 2e6f});
    program.Set("skyTop", Rgb(sky.top * sky.tint));
    program.Set("skyBottom", Rgb(sky.bottom * sky.tint));
    program.Set("toSun", Normalized(settings.toSun));
}

void SetMaterial(gl::Program& program, const Material& material, float time) {
    program.Set("colorB", material.patternColor);
    program.Set("colorC", material.accentColor);
    program.Set("patternScale", material.patternScale);
    program.Set("scrolled", material.offset + material.scroll * time);
    program.Set("progress", material.progress);
    program.Set("time", time);
    program.Set("gloss", material.gloss);
    program.Set("metallic", material.metallic);
    program.Set("opaque", float(material.blend == Blend::Opaque));
    program.Set("additive", float(material.blend == Blend::Additive));
    program.Set("worldUv", int(material.worldUv));
    program.Set("tiling", material.tiling);
    if (material.mask) {
        gl::Bind(*material.mask, 1);
        program.Set("mask", 1);
        program.Set("toMask", gl::TextureStorage::Of(*material.mask).viewProjection);
        glActiveTexture(GL_TEXTURE0);
    }
    if (material.texture) gl::Bind(*material.texture);
}

void SetState(const Material& material, bool isMirrored) {
    const bool isOpaque = material.blend == Blend::Opaque;
    Enable(GL_BLEND, !isOpaque);
    Enable(GL_DEPTH_TEST, isOpaque || material.depthTest);
    Enable(GL_CULL_FACE, !material.doubleSided);
    // Shadows and markings lie on other surfaces, and must win against them.
    Enable(GL_POLYGON_OFFSET_FILL, !isOpaque);
    glPolygonOffset(-1, -2);
    glDepthMask(isOpaque);
    glFrontFace(isMirrored ? GL_CCW : GL_CW);
}

void BindMesh(const Mesh& mesh) {
    if (!mesh.storage) mesh.storage = std::make_shared<gl::MeshStorage>();
    const bool isUploaded = mesh.storage->array.Exists();
    mesh.storage->array.Bind();
    if (isUploaded) return;
    mesh.storage->indices.Upload(mesh.indices, GL_STATIC_DRAW);
    mesh.storage->vertices.Upload(mesh.vertices, GL_STATIC_DRAW);
    gl::SetLayout({3, 3, 2, 4});
}

}  // namespace

void gl::Clear(Color color) {
    gl::ResetState(true);
    glDepthMask(true);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void gl::ResetState(bool depthTest) {
    for (GLenum feature : {GL_CULL_FACE, GL_SCISSOR_TEST, GL_STENCIL_TEST, GL_POLYGON_OFFSET_FILL}) glDisable(feature);
    Enable(GL_DEPTH_TEST, depthTest);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(false);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(0);
}

void WorldPainter::Paint(const DrawList& list, std::optional<Color> background, float time) {
    gl::Clear(background.value_or(Color{}));
    UploadInstances(list);
    enum class Stage { Opaque, Transparent, OverWorld };
    const auto stageOf = [](const Material& material) {
        if (material.blend == Blend::Opaque) return Stage::Opaque;
        return material.order >= Material::kOverWorld ? Stage::OverWorld : Stage::Transparent;
    };
    const auto paintBatches = [&](Stage stage) {
        size_t firstInstance = 0;
        for (const DrawList::Batch& batch : list.Batches()) {
            if (stageOf(*batch.material) == stage) PaintBatch(batch, firstInstance, list.View(), time);
            firstInstance += batch.instances.size();
        }
    };
    paintBatches(Stage::Opaque);
    if (!background) PaintSky(list.View());
    paintBatches(Stage::Transparent);
    for (const auto& pass : RenderPasses::Instance().world) {
        gl::ResetState(true);
        pass(list.View());
    }
    PaintSprites(list);
    for (const auto& pass : RenderPasses::Instance().overWorld) {
        gl::ResetState(false);
        pass(list.View());
    }
    paintBatches(Stage::OverWorld);  // A splash over the screen covers even the texts drawn on top.
}

void WorldPainter::UploadInstances(const DrawList& list) {
    instances.clear();
    for (const DrawList::Batch& batch : list.Batches())
        instances.insert(instances.end(), batch.instances.begin(), batch.instances.end());
    instanceBuffer.Upload(instances);
}

void WorldPainter::PaintBatch(const DrawList::Batch& batch, size_t firstInstance, const CameraView& view, float time) {
    const Material& material = *batch.material;
    gl::Program& program = ProgramFor(material);
    UseWithView(program, view, material.fog);
    SetMaterial(program, material, time);
    SetState(material, batch.isMirrored);
    BindMesh(*batch.mesh);
    instanceBuffer.Bind();
    gl::SetLayout({3, 3, 3, 3, 4, 3}, gl::Rate::PerInstance, 4, firstInstance);
    const Mesh::Slot& slot = batch.mesh->slots[batch.slot];
    gl::DrawIndexed(slot.firstIndex, slot.indexCount, batch.instances.size());
}

void WorldPainter::PaintSky(const CameraView& view) {
    gl::ResetState(true);
    glDisable(GL_BLEND);
    UseWithView(skyProgram, view, false);
    emptyArray.Bind();
    gl::DrawArrays(GL_TRIANGLES, 0, 3);
}

void WorldPainter::PaintSprites(const DrawList& list) {
    const size_t quads = list.Sprites().size() / 4;
    if (quads == 0) return;
    for (auto quad = uint32_t(spriteIndices.size() / 6); quad < quads; ++quad)
        for (uint32_t corner : {0, 1, 2, 2, 1, 3}) spriteIndices.push_back(quad * 4 + corner);
    gl::ResetState(!list.View().isCanvas);
    UseWithView(spriteProgram, list.View(), true);
    sprites.array.Bind();
    sprites.indices.Upload(std::span(spriteIndices).first(quads * 6));
    sprites.vertices.Upload(list.Sprites());
    gl::SetLayout({3, 2, 4, 2});
    gl::DrawIndexed(0, quads * 6);
}

gl::Program& WorldPainter::ProgramFor(const Material& material) {
    const std::tuple key{material.pattern, material.shading, material.metallic > 0, material.texture != nullptr,
                         material.mask != nullptr};
    const auto found = surfacePrograms.find(key);
    if (found != surfacePrograms.end()) return found->second;
    return surfacePrograms.try_emplace(key, "surface", Defines(material)).first->second;
}

}  // namespace engine
