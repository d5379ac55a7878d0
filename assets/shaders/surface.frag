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
vec3 shadeOf(vec3 color) { return color * mix(color, vec3(1.0), 0.62) * vec3(0.66, 0.66, 0.82); }

// A photographer's studio, for metal to mirror: a bright ceiling, a dark horizon and a lighter floor.
float studio(vec3 mirrored) {
    return 0.4 + 0.85 * smoothstep(-0.12, 0.3, mirrored.y) + 0.45 * smoothstep(0.3, 0.9, -mirrored.y) -
           0.3 * smoothstep(0.6, 1.0, mirrored.y);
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
    vec3 lit = mix(shadeOf(color.rgb) * 1.12, color.rgb, inside(0.3 - sun));
    lit = mix(lit, color.rgb * 0.25, inside(0.7 - grazing) * rounded);
    float shine = inside(0.975 - mirror) * gloss * rounded;
#else
    vec3 lit = mix(shadeOf(color.rgb), color.rgb * vec3(1.04, 1.03, 1.0), smoothstep(-0.3, 0.95, sun));
    lit += color.rgb * 0.14 * max(-normal.y, 0.0);
#ifdef METALLIC
    lit = mix(lit, mix(shadeOf(color.rgb) * 0.6, color.rgb, studio(reflect(-view, normal))), metallic);
#endif
    float sheen = mirror * mirror;
    sheen *= sheen;
    sheen *= sheen;
    float spot = smoothstep(0.955, 0.992, mirror) * gloss * 0.72 * rounded;
    float rim = grazing * grazing * grazing * (0.6 + 0.4 * normal.y) * 0.6 * rounded;
    float shine = min((sheen * sheen * 0.16 + spot + rim) * gloss, 1.0);
#endif
    // A highlight on glass is as bright as one on paint.
    return vec4(mix(mix(lit, color.rgb, glow), vec3(1.0), shine), color.a + (1.0 - color.a) * shine * color.a);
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
