const int kBox = 0, kIcon = 1, kTexture = 2, kGlyph = 3;

uniform sampler2D uAtlas;
uniform sampler2D uTexture;

in vec2 vUv;
in vec2 vFromCenter;
in vec4 vColor;
in vec4 vInsideClip;
flat in vec4 vForm;   // A box: half size, radius, softness. A glyph: the field's level at its edge.
flat in vec4 vStyle;  // Mode, saturation, sweep, ring width.

out vec4 oColor;

float BoxCoverage() {
    vec2 q = abs(vUv) - vForm.xy + vForm.z;
    float inside = vForm.z - length(max(q, 0.0)) - min(max(q.x, q.y), 0.0);
    if (vForm.w > 0.0) return smoothstep(-vForm.w, vForm.w, inside);
    float pixel = max(length(dFdx(vUv)), 1e-4);
    if (vStyle.w > 0.0) inside = min(inside, vStyle.w - inside);
    return clamp(inside / pixel + 0.5, 0.0, 1.0);
}

float GlyphCoverage(float field) {
    // The field changes by a 24th from one texel to the next.
    vec2 texels = vUv * vec2(textureSize(uAtlas, 0));
    float pixel = (length(dFdx(texels)) + length(dFdy(texels))) / 48.0;
    return clamp((field - vForm.x) / clamp(pixel, 1e-4, 1.8 * vForm.x) + 0.5, 0.0, 1.0);
}

void main() {
    int mode = int(vStyle.x + 0.5);
    vec4 color;
    if (mode == kBox) {
        color = vec4(BoxCoverage());
    } else if (mode == kTexture) {
        color = texture(uTexture, vUv);
    } else {
        color = textureLod(uAtlas, vUv, 0.0);
        if (mode == kGlyph) color = vec4(GlyphCoverage(color.r));
    }
    color *= vec4(vColor.rgb, 1.0) * vColor.a;
    color.rgb = mix(dot(color.rgb, vec3(0.3, 0.55, 0.15)) * vec3(0.96, 0.98, 1.06), color.rgb, vStyle.y);
    if (vStyle.z < 1.0 && atan(-vFromCenter.x, -vFromCenter.y) / 6.2831853 + 0.5 > vStyle.z) color = vec4(0.0);
    oColor = any(lessThan(vInsideClip, vec4(0.0))) ? vec4(0.0) : color;
}
