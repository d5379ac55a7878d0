#pragma once

#include <GLES3/gl3.h>

#include <initializer_list>
#include <map>
#include <span>
#include <string>

#include "engine/render/Texture.h"

/// Thin owners of GL objects. Each can be made and destroyed with no context: it creates its object at first use.
namespace engine::gl {

/// Called as a context is destroyed: every object made so far is gone with it, and is made again if it is used again.
void ForgetContext();

enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

class Object {
public:
    explicit Object(Kind kind) : kind(kind) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() { Reset(); }

    bool Exists() const;
    /// Creates the object when it does not exist.
    GLuint Id();
    void Reset();

private:
    Kind kind;
    GLuint id = 0;
    int context = -1;
};

/// Built from shaders/NAME.vert and shaders/NAME.frag among the assets. The version line, high precision and `defines`
/// are put in front of both, and a line `#include "FILE"` is replaced by shaders/FILE.
class Program {
public:
    explicit Program(std::string name, std::string defines = {}) : name(std::move(name)), defines(std::move(defines)) {}

    /// Throws the compiler's message when the shaders do not build.
    void Use();
    /// These set a uniform of the program in use. `uniform` must be a literal.
    void Set(const char* uniform, int value) { glUniform1i(Location(uniform), value); }
    void Set(const char* uniform, float value) { glUniform1f(Location(uniform), value); }
    void Set(const char* uniform, Vec2 v) { glUniform2f(Location(uniform), v.x, v.y); }
    void Set(const char* uniform, Vec3 v) { glUniform3f(Location(uniform), v.x, v.y, v.z); }
    void Set(const char* uniform, Vec4 v) { glUniform4f(Location(uniform), v.x, v.y, v.z, v.w); }
    void Set(const char* uniform, Color c) { glUniform4f(Location(uniform), c.r, c.g, c.b, c.a); }
    void Set(const char* uniform, const Mat4& m) { glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &m[0][0]); }

private:
    void Build();
    GLint Location(const char* uniform);

    std::string name, defines;
    Object program{Kind::Program};
    std::map<const char*, GLint> locations;
};

class Buffer {
public:
    explicit Buffer(GLenum target = GL_ARRAY_BUFFER) : target(target) {}

    void Bind() { glBindBuffer(target, buffer.Id()); }
    /// Binds the buffer and replaces its contents with those of a vector or span.
    void Upload(const auto& items, GLenum usage = GL_STREAM_DRAW) {
        Bind();
        glBufferData(target, GLsizeiptr(items.size() * sizeof(*items.data())), items.data(), usage);
    }

private:
    GLenum target;
    Object buffer{Kind::Buffer};
};

class VertexArray {
public:
    bool Exists() const { return array.Exists(); }
    void Bind() { glBindVertexArray(array.Id()); }

private:
    Object array{Kind::VertexArray};
};

enum class Rate { PerVertex, PerInstance };

/// Describes the bound buffer to the bound vertex array as packed records of floats: one attribute for each entry of
/// `floatCounts`, at locations from `firstLocation` on, starting at record `firstRecord`.
void SetLayout(std::initializer_list<int> floatCounts, Rate rate = Rate::PerVertex, int firstLocation = 0,
               size_t firstRecord = 0);

/// Draws with 32-bit indices from the bound element buffer.
void DrawIndexed(size_t firstIndex, size_t indexCount, size_t instances = 1);
void DrawArrays(GLenum mode, size_t firstVertex, size_t vertexCount, size_t instances = 1);
/// Counts the calls above since the frame began. Code that calls GL's own draw functions adds to it.
int& DrawCalls();

/// Somewhere to draw.
class Target {
public:
    bool Exists() const { return framebuffer.Exists(); }
    /// Binds it and sets the viewport. With `samples` 0 it is a plain texture; with more it has a depth buffer too,
    /// and has to be copied to a plain one to be seen.
    void Bind(Vec2 size, int samples = 0);
    /// Leaves `destination`, which has the same size, bound.
    void CopyTo(Target& destination);
    void CopyToWindow();
    Bitmap Read();
    GLuint TextureId() { return texture.Id(); }

private:
    void Allocate();
    void Blit(GLuint destination);

    int width = 0, height = 0, samples = 0;
    Object framebuffer{Kind::Framebuffer}, texture{Kind::Texture};
    Object color{Kind::Renderbuffer}, depth{Kind::Renderbuffer};
};

/// The part of a Texture that lives in the context.
struct TextureStorage {
    /// Uploads the texture when that has not happened yet.
    static TextureStorage& Of(const Texture& texture);
    /// The portraits that have been asked for and not yet drawn.
    static std::vector<std::shared_ptr<const Texture>>& MissingPortraits();

    Target target;  ///< Only a render target uses more of it than its texture.
    int context = -1;
    Mat4 viewProjection{1};  ///< Of the camera that last drew into it.
};

/// Shaders see every texture with premultiplied alpha, and with v = 0 at the bottom.
void Bind(const Texture& texture, int unit = 0);

}  // namespace engine::gl
