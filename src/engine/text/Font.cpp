/*
 * Measures glyphs and turns them into distance fields, with stb_truetype reading the outlines. A
 * character is looked up in the main face first and in a fallback face when that has no glyph for
 * it. Rasterise draws the glyph enlarged with an empty margin, SquaredDistances finds how far each
 * fine pixel lies from the edge, and FillField averages those distances into the bytes of the
 * field.
 */
#include "engine/text/Font.h"

#include <stb_truetype.h>

#include <fstream>

namespace engine::font {
namespace {

constexpr float kTracking = 0.03f;  ///< Ems added between letters, which keeps outlined ones apart.
constexpr int kFieldPixelsPerEm = 60;
// Fine pixels to a field pixel along each axis, which makes 60 * 4 = 240 to the em.
constexpr int kOversampling = 4;

// The info keeps a pointer into bytes, so the bytes must stay in place as long as the face is
// used, and a copied Face would still point into the first one's.
class Face {
public:
    explicit Face(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        if (file) {
            bytes.resize(std::filesystem::file_size(path));
            file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
        }
        if (!file || bytes.empty() || !stbtt_InitFont(&info, bytes.data(), 0))
            throw std::runtime_error("Cannot read the font " + path.string());
        emsPerUnit = stbtt_ScaleForMappingEmToPixels(&info, 1);
    }
    /// The face's own zero has a dot in it, and looks like an eight once it is outlined.
    int GlyphOf(char32_t character) const {
        return stbtt_FindGlyphIndex(&info, character == '0' ? 'O' : int(character));
    }

    stbtt_fontinfo info{};
    float emsPerUnit = 0;

private:
    std::vector<unsigned char> bytes;
};

const Face& MainFace() {
    // Loaded at the first call. If the constructor throws, the next call tries again.
    static const Face face("/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf");
    return face;
}

// Glyph 0 means that a face lacks the character. The second face is loaded only once such a
// character turns up, and its own glyph 0 stands in if it lacks the character too.
const Face& FaceOf(char32_t character) {
    if (MainFace().GlyphOf(character)) return MainFace();
    static const Face fallback("/usr/share/fonts/opentype/mplus/Mplus1-Bold.otf");
    return fallback;
}

/// Squared distances along one row or column, as the lower envelope of a parabola at each cell.
void TransformLine(float* cells, int count, int stride) {
    // The parabola at apex[k] is the lowest from start[k] to start[k + 1]. The source is a copy,
    // because the results overwrite the cells.
    std::vector<float> source(count), start(count + 1);
    std::vector<int> apex(count);
    for (int i = 0; i < count; ++i) source[i] = cells[i * stride];
    // Where the parabolas of two cells meet. With equal sources at 0 and 4 that is (0 - 16) / (2 *
    // -4) = 2, halfway.
    const auto crossing = [&](int a, int b) {
        return (source[a] - source[b] + float(a * a - b * b)) / float(2 * (a - b));
    };

    int last = 0;
    // No crossing is this low, so the loop that drops hidden parabolas stops at the first one.
    start[0] = -INFINITY;
    for (int i = 1; i < count; ++i) {
        while (crossing(i, apex[last]) <= start[last]) --last;
        start[last + 1] = crossing(i, apex[last]);
        apex[++last] = i;
    }
    start[last + 1] = INFINITY;
    for (int i = 0, k = 0; i < count; ++i) {
        while (start[k + 1] < float(i)) ++k;
        cells[i * stride] = source[apex[k]] + float((i - apex[k]) * (i - apex[k]));
    }
}

/// Each pixel's squared distance to the nearest one inside the shape, or outside it.
std::vector<float> SquaredDistances(const std::vector<uint8_t>& coverage, int width, bool toInside) {
    constexpr float kFar = 1e6f;
    const int height = int(coverage.size()) / width;
    std::vector<float> cells(coverage.size());
    // The far value is finite because two infinities would make the subtraction in TransformLine a
    // NaN.
    for (size_t i = 0; i < cells.size(); ++i) cells[i] = (coverage[i] > 127) == toInside ? 0 : kFar;
    // Squared distances split by axis: the columns give the vertical part, and the rows add the
    // horizontal one. A pixel 4 down and 3 across from the nearest ends with 16 + 9 = 25.
    for (int x = 0; x < width; ++x) TransformLine(&cells[x], height, width);
    for (int y = 0; y < height; ++y) TransformLine(&cells[y * width], width, 1);
    return cells;
}

/// Averages the signed distances of an oversampled picture of the glyph down into the field.
void FillField(DistanceField& field, const std::vector<uint8_t>& coverage) {
    const int fineWidth = field.width * kOversampling;
    const auto outside = SquaredDistances(coverage, fineWidth, true);
    const auto inside = SquaredDistances(coverage, fineWidth, false);
    std::vector<float> sums(field.width * field.height);
    for (int i = 0; i < std::ssize(coverage); ++i) {
        // With a field 10 wide, fine pixel 205 is row 5, column 5 of 40, and falls into cell 1 *
        // 10 + 1 = 11.
        const int cell = i / fineWidth / kOversampling * field.width + i % fineWidth / kOversampling;
        // Positive inside the shape. The edge runs between two pixel centres, so the pixels on
        // either side of it, each 1 from the other, get 0.5 and -0.5.
        sums[cell] += inside[i] > 0 ? std::sqrt(inside[i]) - 0.5f : 0.5f - std::sqrt(outside[i]);
    }
    // A cell sums 16 samples measured in 240ths of an em, so 3840 is one em. A sum of 0 gives byte
    // 128, and 768, which is 0.2 em, gives 255.
    constexpr float kSumPerEm = kOversampling * kOversampling * kOversampling * kFieldPixelsPerEm;
    for (const float sum : sums)
        field.pixels.push_back(uint8_t(Clamp01(0.5f + 0.5f * sum / kSumPerEm / kFieldReach) * 255 + 0.5f));
}

}  // namespace

float Advance(char32_t character) {
    const Face& face = FaceOf(character);
    int advance = 0;
    stbtt_GetGlyphHMetrics(&face.info, face.GlyphOf(character), &advance, nullptr);
    return float(advance) * face.emsPerUnit + kTracking;
}

float Kerning(char32_t left, char32_t right) {
    const Face& face = MainFace();
    return float(stbtt_GetGlyphKernAdvance(&face.info, face.GlyphOf(left), face.GlyphOf(right))) * face.emsPerUnit;
}

DistanceField Rasterise(char32_t character) {
    const Face& face = FaceOf(character);
    const int glyph = face.GlyphOf(character);
    const float scale = face.emsPerUnit * kFieldPixelsPerEm * kOversampling;
    int left = 0, top = 0, right = 0, bottom = 0;
    stbtt_GetGlyphBitmapBox(&face.info, glyph, scale, scale, &left, &top, &right, &bottom);
    // A blank has an empty box, and gets a field without pixels.
    if (left == right) return {};

    // 0.2 * 60 * 4 = 48 fine pixels on each side, the full reach of the field.
    constexpr int kMargin = int(kFieldReach * kFieldPixelsPerEm) * kOversampling;
    DistanceField field;
    // The extra cell makes up for the division rounding down: 101 + 96 = 197 fine pixels need 50
    // cells, not 49.
    field.width = (right - left + 2 * kMargin) / kOversampling + 1;
    field.height = (bottom - top + 2 * kMargin) / kOversampling + 1;
    // The bitmap box counts y downwards from the baseline and the field's corners count it
    // upwards, hence the changed sign of top.
    const Vec2 topLeft = Vec2(left - kMargin, kMargin - top) / float(kFieldPixelsPerEm * kOversampling);
    const Vec2 size = Vec2(field.width, field.height) / float(kFieldPixelsPerEm);
    // Half the tracking on the left centres the glyph in the advance that Advance widens.
    field.min = topLeft + Vec2{kTracking / 2, -size.y};
    field.max = field.min + size;

    const int stride = field.width * kOversampling;
    std::vector<uint8_t> coverage(stride * field.height * kOversampling);
    // Starting a margin in from the top and left leaves a border of zeros, where the distances
    // outside the glyph are measured.
    stbtt_MakeGlyphBitmap(&face.info, &coverage[kMargin * stride + kMargin], right - left, bottom - top, stride, scale,
                          scale, glyph);
    FillField(field, coverage);
    return field;
}

}  // namespace engine::font
