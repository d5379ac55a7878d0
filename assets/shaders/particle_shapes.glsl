// How much of a particle covers `p`, which runs from -1 to 1. The numbers are those of ParticleShape.
float particleCoverage(int shape, vec2 p) {
    float radius = length(p);
    float pixel = max(length(fwidth(p)), 1e-4);
    vec2 a = abs(p);
    float field = radius - 0.92;
    if (shape == 0) return 1.0 - smoothstep(0.0, 1.0, radius);
    if (shape == 2) field = max(a.x - 0.9, a.y - 0.55);
    if (shape == 3) field = radius * cos(abs(mod(atan(p.x, p.y) + 0.6283, 1.2566) - 0.6283) - 1.12) - 0.42;
    if (shape == 4) field = (sqrt(a.x) + sqrt(a.y) - 1.0) * 0.5;
    if (shape == 5) field = abs(radius - 0.86) - 0.08;
    if (shape == 6) return 1.0 - smoothstep(0.45, 1.0, a.x);
    return clamp(0.5 - field / pixel, 0.0, 1.0);
}

vec3 particleColor(int shape, vec2 p, vec3 color) {
    if (shape == 7) return color * mix(vec3(0.8, 0.82, 0.93), vec3(1.0), smoothstep(-0.9, 0.4, p.y - 0.3 * p.x));
    if (shape == 8) return color * mix(vec3(1.0), vec3(0.95, 0.72, 0.3), smoothstep(0.58, 0.68, length(p)));
    return color;
}
