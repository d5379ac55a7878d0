/*
 * Holds JSON as a tree of values, and converts it from and to text and the program's own types.
 * Parse feeds the parser's events to TreeBuilder, which gives every parsed child its name and its
 * place, a path such as "zones[2].name" that error messages begin with. The ReadJson overloads
 * check a value and throw FormatError through Fail if it does not fit, while the WriteJson
 * overloads build values that Dump turns into text. A null passes for an empty list or object, so
 * absent parts can be looked into without a check.
 */
#include "engine/text/Json.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/time/DateTime.h"

namespace engine {

using Kind = Json::Kind;

/// The code of this file that needs to see inside a value.
struct JsonAccess {
    // The kind decides which of the other fields counts. A bool is kept in whole as 0 or 1.
    static Json Make(Kind kind, int64_t whole = 0, double real = 0, std::string_view text = {}) {
        Json json;
        json.kind = kind;
        json.whole = whole;
        json.real = real;
        json.text = text;
        return json;
    }
    static int64_t Whole(const Json& json) { return json.whole; }
    // An Int beyond 2^53 may be rounded here, so exact readers take Whole instead.
    static double Real(const Json& json) { return json.kind == Kind::Int ? double(json.whole) : json.real; }
    static const std::string& Text(const Json& json) { return json.text; }

    static std::string PlaceOfMember(const Json& object, std::string_view name) {
        return object.place.empty() ? std::string(name) : fmt::format("{}.{}", object.place, name);
    }

    // The index is the number of children before this one is added, so the third item of "zones"
    // gets "zones[2]". The returned reference holds until the parent gets another child.
    static Json& AddParsed(Json& parent, std::string_view name, Json child) {
        child.name = parent.IsObject() ? name : "";
        child.place = parent.IsObject() ? PlaceOfMember(parent, name)
                                        : fmt::format("{}[{}]", parent.place, parent.children.size());
        return parent.children.emplace_back(std::move(child));
    }
};

namespace {

/// Deeper text is refused, since copying and writing recurse.
constexpr size_t kMaxDepth = 100;

/// Builds the tree from the parser's notices.
class TreeBuilder final : public nlohmann::json::json_sax_t {
public:
    Json root;

    bool null() override { return Put(Json()); }
    bool boolean(bool value) override { return Put(Json::From(value)); }
    bool number_integer(int64_t value) override { return Put(Json::From(value)); }
    bool number_unsigned(uint64_t value) override {
        // A number above INT64_MAX is kept as a double, which may round it, rather than refused.
        return Put(value <= INT64_MAX ? Json::From(int64_t(value)) : Json::From(double(value)));
    }
    bool number_float(double value, const std::string&) override { return Put(Json::From(value)); }
    bool string(std::string& value) override { return Put(Json::From(value)); }
    bool binary(binary_t&) override { return false; }
    bool key(std::string& value) override {
        // Kept until the member's value arrives in the next Put. A nested object may then
        // overwrite it, since its own name has been used by that time.
        memberName = value;
        return true;
    }
    bool start_object(size_t) override { return Put(Json::Object()); }
    bool start_array(size_t) override { return Put(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    // Throwing here ends the parse. The text loses the parser's "[id] " in front and the "; last
    // read" part, which would repeat the input.
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view message = error.what();  // "[id] parse error at line 1, column 2: ...; last read: ..."
        const std::string_view withoutInput = message.substr(0, message.find("; last read"));
        throw FormatError(std::string(withoutInput.substr(withoutInput.find("] ") + 2)));
    }

private:
    // Places the value in the innermost open container, or at the root when none is open. The
    // pointers in the stack stay good because only the innermost container grows: a list gets no
    // further item while one of its items is still open.
    bool Put(Json value) {
        Json& placed = open.empty() ? (root = std::move(value))
                                    : JsonAccess::AddParsed(*open.back(), memberName, std::move(value));
        if (placed.IsObject() || placed.IsArray()) open.push_back(&placed);
        // 100 nested containers pass, and the 101st is refused.
        if (open.size() > kMaxDepth) throw FormatError("nested too deeply");
        return true;
    }
    bool Close() {
        open.pop_back();
        return true;
    }

    std::vector<Json*> open;
    std::string memberName;
};

std::string Quoted(const std::string& text) {
    // Bytes that are not valid UTF-8 become the replacement character, where the default handler
    // would throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <class T>
std::string RealText(T value) {
    // JSON has no spelling for infinity or NaN.
    if (!std::isfinite(value)) return "null";
    const std::string text = FormatShortest(value);
    // A whole value such as 2 is written as 2.0, so that it parses back as a real number and not
    // as an Int.
    return text.find_first_of(".E") == text.npos ? text + ".0" : text;
}

std::string ChildrenText(const std::vector<Json>& children, bool withNames) {
    std::string text;
    for (const Json& child : children) {
        if (!text.empty()) text += ',';
        if (withNames) text += Quoted(child.Name()) + ':';
        text += child.Dump();
    }
    return text;
}

/// Reads {"x":1,"y":2} or [1, 2], where `names` has one letter for each channel.
void ReadChannels(const Json& json, std::string_view names, std::initializer_list<float*> channels, size_t fewest) {
    if (json.IsObject()) {
        // The channel's present value is the fallback.
        for (size_t i = 0; float* channel : channels) *channel = json.Get(names.substr(i++, 1), *channel);
        return;
    }
    // A list may leave out the channels after the first `fewest`, and those keep their values: a
    // colour [1, 0, 0] leaves alpha as it was. The upper limit keeps the loop below within
    // `channels`.
    if (!json.IsArray() || json.Items().size() < fewest || json.Items().size() > names.size()) {
        json.Fail(fmt::format("expected [{}]", fmt::join(names, ", ")));
    }
    for (size_t i = 0; const Json& item : json.Items()) *channels.begin()[i++] = item.As<float>();
}

Json ChannelsJson(std::string_view names, std::initializer_list<float> channels) {
    Json json = Json::Object();
    for (size_t i = 0; const float channel : channels) json.Set(names.substr(i++, 1), channel);
    return json;
}

Color ReadHexColor(const Json& json) {
    const std::string_view text = JsonAccess::Text(json);
    uint32_t bits = 0;
    const bool hasForm = text.starts_with('#') && (text.size() == 7 || text.size() == 9);
    // Parsing stops at the first character that is not a hex digit, so ending early means a bad
    // one. At most 8 digits get here, which fit 32 bits.
    if (!hasForm || std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) {
        json.Fail("expected a colour such as \"#ff8800\"");
    }
    // In "#ff880080" the upper 24 bits are the colour ff8800, and the last byte, 128, gives an
    // alpha of about 0.5.
    return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, float(bits & 255) / 255);
}

}  // namespace

Json::Json() = default;
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Object() { return JsonAccess::Make(Kind::Object); }
Json Json::Array() { return JsonAccess::Make(Kind::Array); }

Json Json::Parse(std::string_view text) {
    TreeBuilder builder;
    // The result needs no check, since parse_error throws instead of returning false.
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.root);
}

std::string Json::Dump() const {
    switch (kind) {
        case Kind::Null: break;
        case Kind::Bool: return whole ? "true" : "false";
        case Kind::Int: return std::to_string(whole);
        // Narrowed back to float, so that 0.1f is written as 0.1 and not with the further digits
        // of its double.
        case Kind::Float: return RealText(float(real));
        case Kind::Double: return RealText(real);
        case Kind::Text: return Quoted(text);
        case Kind::Array: return '[' + ChildrenText(children, false) + ']';
        case Kind::Object: return '{' + ChildrenText(children, true) + '}';
    }
    return "null";
}

// An absent member gives a shared null, which can itself be asked for members, so lookups can be
// chained. Asking a number, a text or a list throws.
const Json& Json::operator[](std::string_view memberName) const {
    static const Json kMissing;
    // From the back, so that of two members with one name the later counts.
    const auto found = std::find_if(Members().rbegin(), Members().rend(),
                                    [&](const Json& member) { return member.name == memberName; });
    return found == Members().rend() ? kMissing : *found;
}

const Json& Json::At(std::string_view memberName) const {
    const Json& member = (*this)[memberName];
    // An explicit null counts as missing too. The place is built from this object, because the
    // shared null has none.
    if (member.IsNull()) throw FormatError(JsonAccess::PlaceOfMember(*this, memberName) + ": is missing");
    return member;
}

const std::vector<Json>& Json::Items() const {
    if (!IsArray() && !IsNull()) Fail("expected a list");
    return children;
}

const std::vector<Json>& Json::Members() const {
    if (!IsObject() && !IsNull()) Fail("expected an object");
    return children;
}

void Json::AllowOnly(const std::vector<std::string_view>& names) const {
    for (const Json& member : Members()) {
        if (std::ranges::count(names, member.name) == 0) member.Fail("is not a known field");
    }
}

void Json::Fail(std::string_view reason) const {
    // Places come from parsing, so a value built in code usually fails with the bare reason.
    throw FormatError(place.empty() ? std::string(reason) : fmt::format("{}: {}", place, reason));
}

Json& Json::SetMember(std::string_view memberName, Json value) {
    value.name = memberName;
    // Members() throws for anything but an object or a null, before a change is made here. A null
    // turns into an object below.
    const auto existing = std::ranges::find(Members(), memberName, &Json::name);
    if (existing == children.end()) {
        children.push_back(std::move(value));
    } else {
        // Replacing in place keeps the order in which the members are written.
        children[existing - children.begin()] = std::move(value);
    }
    kind = Kind::Object;
    return *this;
}

Json& Json::AddItem(Json value) {
    // The first item turns a null into a list.
    if (IsNull()) kind = Kind::Array;
    if (!IsArray()) Fail("expected a list");
    children.push_back(std::move(value));
    return *this;
}

const Json& JsonFields::Visit(std::string_view name) {
    // Just a view is kept, so the name's characters must outlive this object.
    visited.push_back(name);
    return (*source)[name];
}

// Call it after the last Visit, as a field not visited by then counts as unknown. Without a source
// there is nothing to check.
void JsonFields::NoOthers() const {
    if (source) source->AllowOnly(visited);
}

void JsonFields::Check(bool isValid, std::string_view name, std::string_view reason) const {
    if (source && !isValid) throw FormatError(fmt::format("{}: {}", JsonAccess::PlaceOfMember(*source, name), reason));
}

void ReadJson(const Json& json, Json& value) { value = json; }

void ReadJson(const Json& json, bool& value) {
    if (!json.IsBool()) json.Fail("expected true or false");
    value = JsonAccess::Whole(json) != 0;
}

void ReadJson(const Json& json, int64_t& value) {
    const double real = JsonAccess::Real(json);
    const bool isInt = json.GetKind() == Kind::Int;
    // 3.0 passes as 3, while 3.5 fails. The bound comes before the cast because a double of 2^63
    // or more does not fit int64_t.
    const bool isWholeReal = json.IsNumber() && real == std::trunc(real) && std::abs(real) < 0x1p63;
    if (!isInt && !isWholeReal) json.Fail("expected a whole number");
    // An Int skips the double, which would round large ones.
    value = isInt ? JsonAccess::Whole(json) : int64_t(real);
}

void ReadJson(const Json& json, int& value) {
    const auto wide = json.As<int64_t>();
    if (!std::in_range<int>(wide)) json.Fail("is out of range");
    value = int(wide);
}

void ReadJson(const Json& json, double& value) {
    if (!json.IsNumber()) json.Fail("expected a number");
    value = JsonAccess::Real(json);
}

void ReadJson(const Json& json, float& value) {
    const auto narrow = float(json.As<double>());
    // A double such as 1e39 is finite but too large for a float.
    if (!std::isfinite(narrow)) json.Fail("is out of range");
    value = narrow;
}

void ReadJson(const Json& json, std::string& value) {
    if (!json.IsText()) json.Fail("expected a text");
    value = JsonAccess::Text(json);
}

void ReadJson(const Json& json, Vec2& value) { ReadChannels(json, "xy", {&value.x, &value.y}, 2); }
void ReadJson(const Json& json, Vec3& value) { ReadChannels(json, "xyz", {&value.x, &value.y, &value.z}, 3); }
void ReadJson(const Json& json, Quat& value) {
    ReadChannels(json, "xyzw", {&value.x, &value.y, &value.z, &value.w}, 4);
}

void ReadJson(const Json& json, Color& value) {
    if (json.IsText()) {
        value = ReadHexColor(json);
    } else {
        // Three channels are enough, as alpha may be left out.
        ReadChannels(json, "rgba", {&value.r, &value.g, &value.b, &value.a}, 3);
    }
}

void ReadJson(const Json& json, DateTime& value) {
    const auto date = DateTime::ParseIso(json.As<std::string>());
    if (!date) json.Fail("expected a date such as \"2026-12-16T10:00:00\"");
    value = *date;
}

void WriteJson(Json& json, const Json& value) { json = value; }
void WriteJson(Json& json, bool value) { json = JsonAccess::Make(Kind::Bool, value); }
void WriteJson(Json& json, int value) { json = JsonAccess::Make(Kind::Int, value); }
void WriteJson(Json& json, int64_t value) { json = JsonAccess::Make(Kind::Int, value); }
// Float is a kind apart from Double so that Dump knows how many digits the value deserves.
void WriteJson(Json& json, float value) { json = JsonAccess::Make(Kind::Float, 0, value); }
void WriteJson(Json& json, double value) { json = JsonAccess::Make(Kind::Double, 0, value); }
void WriteJson(Json& json, std::string_view value) { json = JsonAccess::Make(Kind::Text, 0, 0, value); }
// Without this overload a string literal would pick the bool one, since a pointer converts to bool
// before it converts to a string_view.
void WriteJson(Json& json, const char* value) { WriteJson(json, std::string_view(value)); }
void WriteJson(Json& json, Vec2 value) { json = ChannelsJson("xy", {value.x, value.y}); }
void WriteJson(Json& json, Vec3 value) { json = ChannelsJson("xyz", {value.x, value.y, value.z}); }
void WriteJson(Json& json, Quat value) { json = ChannelsJson("xyzw", {value.x, value.y, value.z, value.w}); }
void WriteJson(Json& json, Color value) { json = ChannelsJson("rgba", {value.r, value.g, value.b, value.a}); }
// Stored as text, which the DateTime reader takes back through ParseIso.
void WriteJson(Json& json, const DateTime& value) { WriteJson(json, value.ToIso()); }

}  // namespace engine
