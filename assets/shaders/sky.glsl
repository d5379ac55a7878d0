// The sky is a gradient up the screen, and fog fades to the very colour that lies behind each pixel.
uniform vec3 skyTop;
uniform vec3 skyBottom;
uniform vec2 targetSize;
uniform vec2 fogRange;

vec3 skyColor() {
    float height = gl_FragCoord.y / targetSize.y;
    return mix(skyBottom, skyTop, height * height);
}

float fogAmount() { return smoothstep(fogRange.x, fogRange.y, 1.0 / gl_FragCoord.w); }
