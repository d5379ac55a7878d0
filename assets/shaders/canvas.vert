layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aForm;
layout(location = 4) in vec4 aStyle;
layout(location = 5) in vec4 aClip;
layout(location = 6) in vec2 aFromCenter;

uniform mat4 uToClipSpace;

out vec2 vUv;
out vec2 vFromCenter;
out vec4 vColor;
out vec4 vInsideClip;  // The distance to each edge of the clip rectangle.
flat out vec4 vForm;
flat out vec4 vStyle;

void main() {
    vUv = aUv;
    vFromCenter = aFromCenter;
    vColor = aColor;
    vInsideClip = vec4(aPosition.xy - aClip.xy, aClip.zw - aPosition.xy);
    vForm = aForm;
    vStyle = aStyle;
    gl_Position = uToClipSpace * vec4(aPosition, 1.0);
}
