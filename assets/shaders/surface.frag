// Built once for each combination of PAINT (a function of patterns.glsl), LIT, CARTOON, METALLIC, TEXTURED and MASKED.
in vec3 localPosition;
in vec3 worldNormal;
in vec3 toCamera;
in vec2 uv;
in vec4 tint;
flat in vec4 colorA;
flat in vec3 emission;

#include "sky.glsl"
#include "patterns.glsl"

uniform vec3 toSun;
uniform float gloss;
uniform float metallic;
uniform float opaque;
uniform float additive;
uniform sampler2D image;
uniform vec2 tiling;

#ifdef MASKED
uniform sampler2D mask;
in vec2 maskUv;
#endif

out vec4 pixel;

// The shaded side turns cool and more saturated instead of grey, which is what makes things look like toys.
vec3 shadeOf(vec3 color) { return color * mix(color, vec3(1.0), 0.66) * vec3(0.72, 0.67, 0.84); }

// A photographer's studio, for metal to mirror: a bright ceiling, a dark horizon and a lighter floor.
float studio(vec3 mirrored) {
    float height = mirrored.y + 0.08 * sin(mirrored.x * 5.0);
    return 0.15 + 1.15 * smoothstep(-0.14, 0.08, height) + 0.8 * smoothstep(0.15, 0.85, -height) -
           0.6 * smoothstep(0.35, 1.0, height);
}

vec4 light(vec4 color) {
    vec3 normal = normalize(gl_FrontFacing ? worldNormal : -worldNormal);
    vec3 view = normalize(toCamera);
    float sun = dot(normal, toSun);
    float grazing = 1.0 - clamp(dot(normal, view), 0.0, 1.0);
    float mirror = max(dot(normal, normalize(toSun + view)), 0.0);
    // Rims belong to round things: on a flat floor they would wash out the distance.
    float rounded = smoothstep(0.0, 0.004, length(fwidth(normal)));
#ifdef CARTOON
    vec3 lit = mix(shadeOf(color.rgb), color.rgb, inside(0.3 - sun));
    lit = mix(lit, color.rgb * 0.25, inside(0.7 - grazing) * rounded);
    float shine = inside(0.975 - mirror) * gloss * rounded;
#else
    vec3 lit = mix(shadeOf(color.rgb), color.rgb, smoothstep(-0.25, 0.85, sun));
    lit += color.rgb * 0.14 * max(-normal.y, 0.0);
#ifdef METALLIC
    lit = mix(lit, mix(shadeOf(color.rgb) * 0.6, color.rgb, studio(reflect(-view, normal))), metallic);
#endif
    float sheen = mirror * mirror;
    sheen *= sheen;
    sheen *= sheen;
    float spot = smoothstep(0.955, 0.992, mirror) * gloss * 0.72 * rounded;
    float rim = grazing * grazing * grazing * (0.65 + 0.35 * normal.y) * 0.55 * rounded;
    float shine = min((sheen * sheen * 0.12 + spot + rim) * gloss, 1.0);
#endif
    // Glass is denser at its edges, and a highlight on it is as bright as one on paint.
    float solid = max(shine * 1.5, grazing * grazing * rounded * 1.6) * min(color.a * 2.5, 1.0);
    return vec4(mix(mix(lit, color.rgb, glow), vec3(1.0), shine), mix(color.a, 1.0, min(solid, 1.0)));
}

void main() {
    vec4 color = PAINT() * tint;
#ifdef TEXTURED
    vec4 texel = texture(image, uv * tiling - scrolled);
    color *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#endif
#ifdef MASKED
    color = mix(color, colorC, texture(mask, maskUv).a);
#endif
#ifdef LIT
    color = light(color);
#endif
    float fog = fogAmount();
    float alpha = max(color.a, opaque);
    vec3 rgb = mix(min(color.rgb + emission, 1.0), skyColor() * (1.0 - additive), fog);
    pixel = vec4(rgb * alpha, alpha * (1.0 - additive));
}
