// One function for each of the material's patterns. Each gives the colour at this pixel, and may set `glow`.
uniform vec4 colorB;
uniform vec4 colorC;
uniform float patternScale;
uniform vec2 scrolled;
uniform float progress;
uniform float time;

const float PI = 3.14159265;
const float PHI = 1.61803399;

// How much of the colour shines by itself, unshaded.
float glow = 0.0;

// 1 where `field` is negative, with an edge one pixel wide.
float inside(float field) { return clamp(0.5 - field / max(fwidth(field), 1e-5), 0.0, 1.0); }

// 0 and 1 by turns, once each for every unit of x, settling on the average where that gets too fine to see.
float alternate(float x) {
    float width = max(fwidth(x), 1e-5);
    float edge = clamp(0.5 + (abs(fract(x + 0.25) - 0.5) - 0.25) / width, 0.0, 1.0);
    return mix(edge, 0.5, smoothstep(0.25, 0.6, width));
}

float falling(float from, float to, float x) { return 1.0 - smoothstep(from, to, x); }

float either(float a, float b) { return a + b - 2.0 * a * b; }

vec3 hash(vec3 p) {
    p = fract(p * vec3(0.1373, 0.1129, 0.0971) + 0.31);
    p += dot(p, p.yzx + 27.17);
    return fract((p.xxy + p.yzz) * p.zyx);
}

// Smooth, from about -1 to 1.
float wobble(vec3 p) {
    p += 0.9 * sin(p.yzx * 1.3 + vec3(1.7, 4.1, 0.3));
    vec3 waves = sin(p + 0.5 * sin(p.zxy * 2.3));
    return (waves.x + waves.y + waves.z) * 0.45;
}

// The distances to the nearest two of a scatter of points, and a random number for the nearest.
vec3 cells(vec3 p) {
    vec3 result = vec3(9.0, 9.0, 0.0);
    for (int i = 0; i < 8; ++i) {
        vec3 cell = floor(p) + vec3(i & 1, (i >> 1) & 1, i >> 2);
        vec3 random = hash(cell);
        float away = distance(p, cell + (random - 0.5) * 0.6);
        result = away < result.x ? vec3(away, result.x, random.x) : vec3(result.x, min(result.y, away), result.z);
    }
    return result;
}

vec3 direction() { return normalize(localPosition); }
float longitude() { return atan(localPosition.z, localPosition.x); }
float latitude() { return asin(clamp(direction().y, -1.0, 1.0)); }
vec3 solid() { return localPosition * patternScale; }
vec2 flatUv() { return uv * patternScale - scrolled; }
float fromCenter() { return length(uv * 2.0 - 1.0); }

// Equal thirds of A, B and C for each turn of `angle`.
vec4 thirds(float angle) {
    vec3 lead = cos(angle + vec3(0.0, 2.0, 4.0) * PI / 3.0);
    return mix(mix(colorA, colorB, inside(lead.x - lead.y)), colorC, inside(max(lead.x, lead.y) - lead.z));
}

// How closely `d` points at each of the nearest corners of an icosahedron, and of its dual.
vec3 towardsTwelve(vec3 d) { return (abs(d) + PHI * abs(d.yzx)) / 1.902113; }
vec4 towardsTwenty(vec3 d) { return vec4(PHI * abs(d) + abs(d.yzx) / PHI, dot(abs(d), vec3(1.0))) / 1.732051; }
float largest(vec3 v) { return max(v.x, max(v.y, v.z)); }

// Which face of a cube `d` points at (0 to 2), and where on that face, from -1 to 1.
vec3 cubeFace(vec3 d) {
    vec3 a = abs(d);
    return a.x > max(a.y, a.z) ? vec3(d.zy / a.x, 0.0) : a.y > a.z ? vec3(d.xz / a.y, 1.0) : vec3(d.xy / a.z, 2.0);
}

// Negative inside a five-pointed star.
float star(vec2 p, float radius) {
    float angle = abs(mod(atan(p.x, p.y) + PI / 5.0, PI * 0.4) - PI / 5.0);
    return length(p) * cos(angle - 1.12) - radius * 0.436;
}

vec4 paintNone() { return colorA; }

vec4 paintStripes() { return mix(colorA, colorB, inside(-cos(latitude() * 7.0 * patternScale))); }

vec4 paintDots() {
    vec3 near = towardsTwelve(direction());
    float best = largest(near);
    return mix(colorA, best == near.x ? colorC : colorB, inside(cos(0.36 / patternScale) - best));
}

vec4 paintWedges() {
    float turns = longitude() * max(round(patternScale), 1.0);
    vec4 wedge = mix(thirds(turns), vec4(1.0), inside(cos(turns * 3.0) + 0.25));
    return mix(wedge, vec4(1.0), inside(0.95 - abs(direction().y)));
}

vec4 paintFootball() {
    float pentagon = largest(towardsTwelve(direction())) * 0.974;
    vec4 near = towardsTwenty(direction());
    vec2 high = max(near.xy, near.zw), low = min(near.xy, near.zw);
    float first = max(high.x, high.y), second = max(min(high.x, high.y), max(low.x, low.y));
    // A hexagon's neighbour may be the mirror image of its own centre.
    vec3 a = abs(direction());
    second = max(second, largest(PHI * a - a.yzx / PHI) / 1.732051);
    vec4 leather = mix(colorA, colorC, inside(first - second - 0.022));
    return mix(leather, colorB, inside(first - pentagon - 0.008));
}

vec4 paintBasketball() {
    vec3 d = direction();
    float groove = min(min(abs(d.x), abs(d.y)), abs(abs(d.x) - 0.72 + 0.3 * d.z * d.z));
    vec3 pebbles = sin(d * 55.0);
    return mix(colorA * vec4(vec3(1.0 + 0.05 * pebbles.x * pebbles.y * pebbles.z), 1.0), colorB, inside(groove - 0.04));
}

vec4 paintHarlequin() {
    float count = max(round(4.0 * patternScale), 1.0);
    return mix(colorA, colorB, either(inside(sin(longitude() * count)), inside(sin(latitude() * count))));
}

vec4 paintStars() {
    vec3 face = cubeFace(direction());
    float field = min(star(face.xy, 0.72 / patternScale), 0.1);
    return mix(colorA, face.z == 1.0 ? colorC : colorB, inside(field));
}

vec4 paintSwirl() { return thirds(longitude() * 2.0 + latitude() * 4.0 * patternScale); }

vec4 paintZigzag() { return thirds((latitude() * 4.5 + asin(0.999 * sin(longitude() * 7.0)) * 0.4) * patternScale); }

vec4 paintFlames() {
    vec3 d = direction();
    float turn = longitude() * round(3.0 * patternScale) + 0.6 * sin(d.y * 7.0 - time * 4.0);
    float height = d.y + (0.85 * abs(sin(turn)) - 0.5) * length(d.xz);
    glow = inside(height - 0.25);
    return mix(mix(colorA, colorB, glow), colorC, inside(height + 0.2));
}

vec4 paintMelon() {
    float ragged = sin(longitude() * round(8.0 * patternScale) + 0.8 * wobble(direction() * 9.0));
    return mix(colorA, colorB, inside(ragged + 0.1));
}

vec4 paintEye() {
    vec3 d = direction();
    vec4 iris = colorB * vec4(vec3(0.55 + 0.55 * smoothstep(0.78, 0.88, -d.z)), 1.0);
    return mix(mix(colorA, iris, inside(0.78 + d.z)), colorC, inside(0.94 + d.z));
}

vec4 paintFace() {
    vec3 d = direction();
    vec2 p = vec2(abs(d.x), d.y);
    float eyes = length((p - vec2(0.3, 0.24)) * vec2(1.0, 0.62)) - 0.11;
    float mouth = max(length(p - vec2(0.0, -0.1)) - 0.38, p.y + 0.14);
    vec4 skin = mix(colorA, colorC, falling(0.08, 0.19, length(p - vec2(0.6, -0.08))) * step(d.z, 0.0));
    return mix(skin, colorB, inside(max(min(eyes, mouth), d.z)));
}

vec4 paintMarble() {
    float vein = sin(solid().y * 7.0 + 3.2 * wobble(solid() * 5.0));
    return mix(mix(colorA, colorB, smoothstep(-0.2, 0.7, vein)), colorC, falling(0.05, 0.22, abs(vein + 0.45)));
}

vec4 paintLava() {
    vec3 near = cells(solid() * 3.6);
    float crack = near.y - near.x;
    glow = falling(0.06, 0.24, crack);
    float heat = falling(0.0, 0.1, crack) * (0.8 + 0.2 * sin(time * 3.0 + near.z * 6.0));
    return mix(colorA, mix(colorB, colorC, heat), glow);
}

vec4 paintGalaxy() {
    vec3 p = solid() * 9.0, random = hash(floor(p));
    float stars = falling(0.1, 0.3, distance(fract(p), 0.3 + 0.4 * random)) * (0.8 + 0.2 * sin(time * 4.0 + random.x * 40.0));
    float cloud = smoothstep(-0.3, 0.9, wobble(solid() * 5.0));
    glow = max(stars, cloud * 0.6);
    return mix(mix(colorA, colorB, cloud), colorC, stars);
}

vec4 paintCamo() {
    vec4 patched = mix(colorA, colorB, inside(0.1 - wobble(solid() * 7.0)));
    return mix(patched, colorC, inside(0.5 - wobble(solid().zxy * 8.0 + 5.0)));
}

vec4 paintSpots() {
    float away = cells(solid() * 4.5).x + 0.05 * wobble(solid() * 22.0);
    return mix(mix(colorA, colorC, inside(away - 0.46)), colorB, inside(away - 0.3));
}

vec4 paintFacets() {
    vec3 near = cells(solid() * 4.0);
    return mix(mix(colorA, colorB, near.z), colorC, falling(0.02, 0.06, near.y - near.x));
}

vec4 paintWood() {
    float grain = (solid().x + solid().y) * 22.0 + 3.5 * wobble(solid() * vec3(4.0, 4.0, 1.2));
    return mix(colorA, colorB, smoothstep(-0.3, 1.0, sin(grain)));
}

vec4 paintChecker() { return mix(colorA, colorB, either(alternate(flatUv().x), alternate(flatUv().y))); }

vec4 paintBands() { return mix(colorA, colorB, alternate(flatUv().y)); }

vec4 paintLanes() {
    vec2 p = flatUv();
    vec2 fromDash = vec2(abs(fract(p.x * 2.0) - 0.5) / 2.0, max(abs(fract(p.y * 2.0) - 0.5) / 2.0 - 0.1, 0.0));
    float dash = clamp(0.5 - (length(fromDash) - 0.012) / length(fwidth(p)), 0.0, 1.0);
    return mix(paintBands(), colorC, dash);
}

vec4 paintChevrons() { return mix(colorA, colorB, alternate(flatUv().y + abs(flatUv().x) * 0.7)); }

vec4 paintHazard() { return mix(colorA, colorB, alternate(flatUv().x + flatUv().y)); }

vec4 paintTiles() {
    vec2 p = flatUv();
    float edge = length(max(abs(fract(p) - 0.5) - 0.36, 0.0)) - 0.11;
    vec4 tile = mix(colorA, colorB, hash(vec3(floor(p), 1.0)).x);
    return mix(tile, colorC, clamp(0.5 + edge / length(fwidth(p)), 0.0, 1.0));
}

vec4 paintPolka() { return mix(colorA, colorB, inside(length(fract(flatUv() + 0.5) - 0.5) - 0.3)); }

vec4 paintWaves() {
    vec2 p = flatUv() * 2.0 * PI;
    float swell = sin(p.y + 1.3 * sin(p.x * 0.7 + time * 0.6)), drift = sin(p.x * 0.9 + 1.7 * sin(p.y * 0.37));
    return mix(mix(colorA, colorB, 0.5 + 0.3 * swell + 0.2 * drift), colorC, inside(1.06 - swell - 0.1 * drift));
}

vec4 paintRainbow() {
    return colorA * vec4(0.68 + 0.36 * cos(2.0 * PI * (flatUv().y - vec3(0.0, 1.0, 2.0) / 3.0)), 1.0);
}

vec4 faded(float alpha) { return vec4(colorA.rgb, colorA.a * alpha); }

vec4 paintBlob() { return faded(falling(0.25, 1.0, fromCenter())); }

vec4 paintRing() { return faded(falling(0.05, 0.14, abs(fromCenter() - 0.85))); }

vec4 paintRays() {
    float angle = atan(uv.y - 0.5, uv.x - 0.5) + scrolled.x * 2.0 * PI;
    float ray = smoothstep(-0.25, 0.25, sin(angle * round(12.0 * patternScale)));
    return faded(falling(0.2, 1.0, fromCenter()) * mix(0.3, 1.0, ray));
}

vec4 paintPortal() {
    float radius = fromCenter();
    float whirl = sin(atan(uv.y - 0.5, uv.x - 0.5) * 3.0 + radius * 11.0 * patternScale + time * 5.0);
    vec4 color = mix(colorA, colorB, smoothstep(-0.6, 0.6, whirl));
    return vec4(color.rgb, color.a * inside(radius - 0.98) * smoothstep(progress - 0.15, progress, radius));
}

vec4 paintStreaks() {
    float lane = atan(uv.y - 0.5, uv.x - 0.5) / PI * round(45.0 * patternScale);
    vec3 random = hash(vec3(floor(lane), 7.0, 3.0));
    float dash = smoothstep(0.55, 1.0, fract(fromCenter() * 0.6 - time * (1.5 + random.x) + random.y));
    return faded(dash * falling(0.0, 0.25, abs(fract(lane) - 0.5)) * smoothstep(0.5, 1.0, fromCenter()));
}

vec4 paintFade() { return mix(colorA, colorB, clamp(uv.y, 0.0, 1.0)); }

float smoothUnion(float a, float b, float k) {
    float h = clamp(0.5 + 0.5 * (b - a) / k, 0.0, 1.0);
    return mix(b, a, h) - k * h * (1.0 - h);
}

float capsule(vec2 p, vec2 a, vec2 b, float radius) {
    vec2 pa = p - a, ba = b - a;
    return length(pa - ba * clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0)) - radius;
}

// Negative inside the blot: a lobed body, runs that hang from it, and drops thrown clear of it.
float splatField(vec2 p) {
    float angle = atan(p.y, p.x);
    float rim = 0.56 + 0.08 * sin(5.0 * angle + 1.3) + 0.05 * sin(8.0 * angle + 4.1) + 0.03 * sin(13.0 * angle + 0.7);
    float field = length(p) - rim;
    for (int i = 0; i < 3; ++i) {
        float x = -0.34 + 0.31 * float(i), hangs = 0.2 + 0.13 * float((i * 2 + 1) % 3);
        float run = capsule(p, vec2(x, -0.35), vec2(x, -0.45 - hangs), 0.07 - 0.012 * float(i));
        field = smoothUnion(field, min(run, length(p - vec2(x, -0.5 - hangs)) - 0.085), 0.1);
    }
    for (int i = 0; i < 5; ++i) {
        float turn = float(i) * 1.37 + 0.4;
        vec2 at = vec2(cos(turn), sin(turn)) * (0.78 + 0.08 * sin(float(i) * 3.1));
        field = min(field, length(p - at) - (0.05 + 0.02 * float(i % 3)));
    }
    return field;
}

vec4 paintSplat() {
    vec2 p = uv * 2.0 - 1.0;
    float field = splatField(p);
    vec4 color = mix(colorB, colorA, smoothstep(0.0, 0.14, -field));
    color = mix(color, colorB, 0.25 * smoothstep(0.2, 0.9, wobble(vec3(p * 5.0, 2.0))));
    // A wet shine high on the body, and a thin one along the lower rim.
    float shine = falling(0.0, 0.06, length((p - vec2(-0.2, 0.24)) * vec2(1.0, 1.7)) - 0.12);
    shine = max(shine, 0.6 * falling(0.0, 0.02, abs(field + 0.05)) * smoothstep(0.1, -0.5, p.y));
    color = mix(color, colorC, shine * colorC.a);
    return vec4(color.rgb, colorA.a * inside(field));
}
