layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 texCoord;
layout(location = 3) in vec4 vertexColor;
layout(location = 4) in mat4x3 model;
layout(location = 8) in vec4 instanceColor;
layout(location = 9) in vec3 instanceEmission;

uniform mat4 viewProjection;
uniform vec3 cameraPosition;
uniform bool worldUv;

out vec3 localPosition;
out vec3 worldNormal;
out vec3 toCamera;
out vec2 uv;
out vec4 tint;
flat out vec4 colorA;
flat out vec3 emission;

#ifdef MASKED
uniform sampler2D mask;
uniform mat4 toMask;
out vec2 maskUv;
#endif

void main() {
    vec3 world = model * vec4(position, 1.0);
    #ifdef MASKED
    vec4 seen = toMask * vec4(world, 1.0);
    maskUv = seen.xy / seen.w * 0.5 + 0.5;
    world -= model[1] * position.y * 0.9 * textureLod(mask, maskUv, 0.0).a;
#endif
    gl_Position = viewProjection * vec4(world, 1.0);
    // Dividing by the squared scale keeps normals upright on a squashed mesh.
    vec3 squaredScale = vec3(dot(model[0], model[0]), dot(model[1], model[1]), dot(model[2], model[2]));
    worldNormal = normalize(mat3(model) * (normal / max(squaredScale, 1e-8)));
    localPosition = position;
    toCamera = cameraPosition - world;
    uv = worldUv ? world.xz : texCoord;
    tint = vertexColor;
    colorA = instanceColor;
    emission = instanceEmission;
}
