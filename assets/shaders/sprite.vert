// Particles and trails: triangles that are already in the world.
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 corner;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 shapeAndGlow;

uniform mat4 viewProjection;

out vec2 point;
out vec4 tint;
flat out vec2 style;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    point = corner;
    tint = color;
    style = shapeAndGlow;
}
