in vec2 vUv;
in vec4 vColor;

uniform sampler2D uFont;

out vec4 oColor;

void main() { oColor = vec4(vColor.rgb, 1.0) * vColor.a * texture(uFont, vUv).a; }
