#include "engine/render/detail/Gl.h"

#include <numeric>
#include <sstream>

#include "engine/core/Assets.h"

namespace engine::gl {
namespace {

int currentContext = 0;

std::string ReadShader(const std::string& file) {
    constexpr std::string_view kInclude = "#include \"";
    std::istringstream lines(ReadAsset("shaders/" + file));
    std::string source;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(kInclude))
            line = ReadShader(line.substr(kInclude.size(), line.rfind('"') - kInclude.size()));
        source += line + '\n';
    }
    return source;
}

void AttachShader(GLuint program, GLenum stage, const std::string& file, const std::string& defines) {
    const std::string source =
        "#version 300 es\nprecision highp float;\nprecision highp int;\n" + defines + '\n' + ReadShader(file);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    char message[2048] = "";
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    glAttachShader(program, shader);
    glDeleteShader(shader);
    if (!isCompiled) throw std::runtime_error(fmt::format("shader {}: {}", file, message));
}

void SetSampling(GLint minFilter, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void FlipRows(Bitmap& bitmap) {
    const auto row = [&](int y) { return bitmap.rgba.begin() + ptrdiff_t(y) * bitmap.width * 4; };
    for (int y = 0; y < bitmap.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(bitmap.height - 1 - y));
}

void Upload(Bitmap bitmap, bool repeats) {
    FlipRows(bitmap);
    for (size_t i = 0; i < bitmap.rgba.size(); i += 4)
        for (size_t c = i; c < i + 3; ++c) bitmap.rgba[c] = uint8_t((bitmap.rgba[c] * bitmap.rgba[i + 3] + 127) / 255);
    // The driver's own mipmaps stall a software renderer for a few hundred milliseconds on each new texture.
    for (int level = 0;; ++level, bitmap = bitmap.Halved()) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.rgba.data());
        if (bitmap.width == 1 && bitmap.height == 1) break;
    }
    SetSampling(GL_LINEAR_MIPMAP_LINEAR, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void AttachRenderbuffer(GLuint id, GLenum attachment, GLenum format, int width, int height, int samples) {
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    glBindRenderbuffer(GL_RENDERBUFFER, id);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? std::min(samples, maxSamples) : 0, format, width,
                                     height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, id);
}

}  // namespace

void ForgetContext() { ++currentContext; }

bool Object::Exists() const { return context == currentContext; }

GLuint Object::Id() {
    if (Exists()) return id;
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &id); break;
        case Kind::Texture: glGenTextures(1, &id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
        case Kind::Program: id = glCreateProgram(); break;
    }
    context = currentContext;
    return id;
}

void Object::Reset() {
    if (!Exists()) return;
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
        case Kind::Texture: glDeleteTextures(1, &id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
        case Kind::Program: glDeleteProgram(id); break;
    }
    context = -1;
}

void Program::Use() {
    if (!program.Exists()) Build();
    glUseProgram(program.Id());
}

void Program::Build() try {
    locations.clear();
    const GLuint id = program.Id();
    AttachShader(id, GL_VERTEX_SHADER, name + ".vert", defines);
    AttachShader(id, GL_FRAGMENT_SHADER, name + ".frag", defines);
    glLinkProgram(id);
    GLint isLinked = 0;
    char message[2048] = "";
    glGetProgramiv(id, GL_LINK_STATUS, &isLinked);
    glGetProgramInfoLog(id, sizeof message, nullptr, message);
    if (!isLinked) throw std::runtime_error(fmt::format("shader {}: {}", name, message));
} catch (...) {
    program.Reset();
    throw;
}

GLint Program::Location(const char* uniform) {
    const auto [entry, isNew] = locations.try_emplace(uniform);
    if (isNew) entry->second = glGetUniformLocation(program.Id(), uniform);
    return entry->second;
}

void SetLayout(std::initializer_list<int> floatCounts, Rate rate, int firstLocation, size_t firstRecord) {
    const size_t stride = std::accumulate(floatCounts.begin(), floatCounts.end(), 0) * sizeof(float);
    size_t offset = firstRecord * stride;
    GLuint location = firstLocation;
    for (int count : floatCounts) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, GLsizei(stride), reinterpret_cast<void*>(offset));
        glVertexAttribDivisor(location++, rate == Rate::PerInstance);
        offset += count * sizeof(float);
    }
}

void DrawIndexed(size_t firstIndex, size_t indexCount, size_t instances) {
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(firstIndex * sizeof(uint32_t)), GLsizei(instances));
    ++DrawCalls();
}

void DrawArrays(GLenum mode, size_t firstVertex, size_t vertexCount, size_t instances) {
    glDrawArraysInstanced(mode, GLint(firstVertex), GLsizei(vertexCount), GLsizei(instances));
    ++DrawCalls();
}

int& DrawCalls() {
    static int count = 0;
    return count;
}

void Target::Bind(Vec2 size, int wantedSamples) {
    const bool fits = Exists() && size == Vec2(width, height) && samples == wantedSamples;
    width = int(size.x);
    height = int(size.y);
    samples = wantedSamples;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    if (!fits) Allocate();
    glViewport(0, 0, width, height);
}

void Target::Allocate() {
    if (samples > 0) {
        AttachRenderbuffer(color.Id(), GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, samples);
        AttachRenderbuffer(depth.Id(), GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, width, height, samples);
        return;
    }
    const Bitmap blank(width, height);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, blank.rgba.data());
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
}

void Target::Blit(GLuint destination) {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
}

void Target::CopyTo(Target& destination) {
    destination.Bind({width, height});
    Blit(destination.framebuffer.Id());
}

void Target::CopyToWindow() { Blit(0); }

Bitmap Target::Read() {
    Bitmap bitmap(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());
    FlipRows(bitmap);
    for (size_t i = 0; i < bitmap.rgba.size(); i += 4) {
        const int alpha = bitmap.rgba[i + 3];
        if (alpha == 0 || alpha == 255) continue;
        for (size_t c = i; c < i + 3; ++c) bitmap.rgba[c] = uint8_t(std::min(255, bitmap.rgba[c] * 255 / alpha));
    }
    return bitmap;
}

TextureStorage& TextureStorage::Of(const Texture& texture) {
    if (!texture.storage) texture.storage = std::make_shared<TextureStorage>();
    TextureStorage& storage = *texture.storage;
    if (storage.context == currentContext) return storage;
    glBindTexture(GL_TEXTURE_2D, storage.target.TextureId());
    // One clear pixel stands in for a render target until a camera draws into it.
    Upload(texture.isRenderTarget ? Bitmap(1, 1) : texture.Source(), texture.repeats);
    storage.context = currentContext;
    if (texture.portrait) MissingPortraits().push_back(texture.shared_from_this());
    return storage;
}

std::vector<std::shared_ptr<const Texture>>& TextureStorage::MissingPortraits() {
    static std::vector<std::shared_ptr<const Texture>> missing;
    return missing;
}

void Bind(const Texture& texture, int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, TextureStorage::Of(texture).target.TextureId());
}

}  // namespace engine::gl
