/*
 * Turns markup into characters that each carry a size and a colour, or into plain text. Reader
 * eats the markup from the front, and before each character it drops carriage returns and applies
 * tags to two separate stacks, whose tops are the current style. Size and Tint therefore describe
 * the character that Next has just returned and must be read before the next call. An empty result
 * from Next ends both loops.
 */
#include "engine/text/RichText.h"

#include <charconv>

namespace engine {
namespace {

/// Softer than the pure hues, so that they read well inside an outline.
constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"white", 0xFFFFFF},  {"black", 0x000000}, {"red", 0xFF5A5F},    {"green", 0x8CF54A},     {"blue", 0x4DA6FF},
    {"yellow", 0xFFE03D}, {"grey", 0xA9B0C4},  {"orange", 0xFFA42B}, {"lightblue", 0x9FE0FF}, {"purple", 0xB877FF},
};

// Names match in lower case only. An empty result makes the reader show the whole tag as text.
std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, rgb] : kNamedColors)
        if (name == value) return Color::Hex(rgb);
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return {};
    uint32_t bits = 0;
    const char* end = value.data() + value.size();
    // Stopping short of the end means a character that is not a hex digit. Eight digits just fill
    // the 32 bits, so nothing overflows.
    if (std::from_chars(value.data() + 1, end, bits, 16).ptr != end) return {};
    // With nine characters the last byte is the alpha: #FF000080 gives FF0000 and 128/255, about
    // 0.5.
    return value.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, float(bits & 255) / 255);
}

// With a base of 20, "50%" gives 10, "+8" gives 28, "-5" gives 15 and "40" gives 40. A percent
// sign outranks a leading plus or minus, and results below zero become zero.
std::optional<float> ParseSize(std::string_view value, float baseSize) {
    const bool isPercent = value.ends_with('%');
    const bool isRelative = value.starts_with('+') || value.starts_with('-');
    if (isPercent) value.remove_suffix(1);
    // from_chars refuses a plus but reads a minus, so a negative number is simply added to the
    // base.
    if (value.starts_with('+')) value.remove_prefix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc{} || end != value.data() + value.size() || !std::isfinite(number)) return {};
    return std::max(0.f, isPercent ? baseSize * number / 100 : isRelative ? baseSize + number : number);
}

std::string_view Unquoted(std::string_view value) {
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    const bool isQuoted = value.size() >= 2 && (value[0] == '\'' || value[0] == '"') && value.back() == value[0];
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

/// Walks through markup one character at a time, keeping track of the open tags.
class Reader {
public:
    Reader(std::string_view markup, float baseSize) : rest(markup), baseSize(baseSize) {}

    /// The bytes of the next character; empty at the end.
    std::string_view Next() {
        // Repeats because a tag may be followed by another tag or a carriage return. Each success
        // shortens rest, so the loop ends.
        while (SkipCarriageReturn() || SkipTag()) {
        }
        // Takes one byte and, if it is not ASCII, up to three continuation bytes. Malformed text
        // still moves forward by at least a byte.
        size_t length = rest.empty() ? 0 : 1;
        while (length < rest.size() && length < 4 && (rest[0] & 0x80) && (rest[length] & 0xC0) == 0x80) ++length;
        const std::string_view bytes = rest.substr(0, length);
        rest.remove_prefix(length);
        return bytes;
    }
    float Size() const { return sizes.empty() ? baseSize : sizes.back(); }
    std::optional<Color> Tint() const { return colors.empty() ? std::nullopt : std::optional(colors.back()); }

private:
    bool SkipCarriageReturn() {
        if (!rest.starts_with('\r')) return false;
        rest.remove_prefix(1);
        return true;
    }
    bool SkipTag() {
        const size_t end = rest.starts_with('<') ? rest.find('>') : rest.npos;
        // A refused tag leaves rest alone, so its "<" comes out as an ordinary character and
        // reading goes on right behind it.
        if (end == rest.npos || !ApplyTag(rest.substr(1, end - 1))) return false;
        rest.remove_prefix(end + 1);
        return true;
    }
    bool ApplyTag(std::string_view tag) {
        if (tag == "/size") return Close(sizes);
        if (tag == "/color") return Close(colors);
        // Percentages and offsets start from baseSize, not the enclosing tag: with a base of 20,
        // +8 inside size=40 gives 28.
        if (tag.starts_with("size=")) return Open(sizes, ParseSize(Unquoted(tag.substr(5)), baseSize));
        return tag.starts_with("color=") && Open(colors, ParseColor(Unquoted(tag.substr(6))));
    }
    static bool Open(auto& stack, const auto& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }
    // A closing tag with nothing open is still swallowed, not shown.
    static bool Close(auto& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    // Views the caller's markup, which must outlive the reader and the bytes it returns.
    std::string_view rest;
    float baseSize;
    std::vector<float> sizes;
    std::vector<Color> colors;
};

// Needs at least one byte. A single byte above 0x7F is a broken sequence and becomes the
// replacement character.
char32_t Decode(std::string_view bytes) {
    constexpr char32_t kReplacement = 0xFFFD;
    const auto lead = uint8_t(bytes[0]);
    if (bytes.size() == 1) return lead < 0x80 ? lead : kReplacement;
    // The shift leaves the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // C3 A9 gives 3 << 6 | 0x29, which is 0xE9.
    char32_t character = lead & (0x7F >> bytes.size());
    for (const char byte : bytes.substr(1)) character = character << 6 | (byte & 0x3F);
    return character;
}

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view markup, float baseSize) {
    std::vector<StyledCharacter> characters;
    Reader reader(markup, baseSize);
    for (auto bytes = reader.Next(); !bytes.empty(); bytes = reader.Next())
        characters.push_back({Decode(bytes), reader.Size(), reader.Tint()});
    return characters;
}

std::string StripMarkup(std::string_view markup) {
    std::string plain;
    // The base size has no effect here, since it does not decide which tags are accepted.
    Reader reader(markup, 1);
    for (auto bytes = reader.Next(); !bytes.empty(); bytes = reader.Next()) plain += bytes;
    return plain;
}

}  // namespace engine
