#include "sky.glsl"
#include "particle_shapes.glsl"

in vec2 point;
in vec4 tint;
flat in vec2 style;

out vec4 pixel;

void main() {
    float alpha = tint.a * particleCoverage(int(style.x), point) * (1.0 - fogAmount());
    pixel = vec4(particleColor(int(style.x), point, tint.rgb) * alpha, alpha * (1.0 - style.y));
}
