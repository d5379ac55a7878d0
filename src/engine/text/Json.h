#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/Numbers.h"

/// JSON, in two styles. A record lists its fields once, for reading and for writing:
///
///     struct Boss {
///         int LevelID = 0;
///         std::vector<Vec3> stops;
///         void Fields(JsonFields& f) { f("LevelID", LevelID)("stops", stops); }
///     };
///     Boss boss = FromJsonText<Boss>(text);    // missing members keep their initial values
///     std::string saved = ToJsonText(boss);
///
/// Anything else goes through the tree:
///
///     const Json file = Json::Parse(text);
///     const float width = file.Get("width", 12.5f);
///     for (const Json& item : file["items"].Items()) Place(item.Require<std::string>("type"));
///     const std::string body = Json::Object().Set("data", text).Set("session_id", 7).Dump();
///
/// Every failure is a FormatError that names the place: `items[3].type: expected a text`.
namespace engine {

class DateTime;
class JsonFields;

/// A JSON value. Objects keep their members in order.
class Json {
public:
    enum class Kind { Null, Bool, Int, Float, Double, Text, Array, Object };

    Json();
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Object();
    static Json Array();
    /// From a bool, number, enumeration (its number), text, vector, colour, date, record, or a list or optional of
    /// them.
    template <class T>
    static Json From(const T& value) {
        Json json;
        WriteJson(json, value);
        return json;
    }
    static Json Parse(std::string_view text);

    /// Compact. A float or double always has a point or an exponent, and is null when not finite.
    std::string Dump() const;

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsNumber() const { return kind == Kind::Int || kind == Kind::Float || kind == Kind::Double; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object; }

    /// Takes the same types as From. A whole number reads as a float and the other way round; nothing else converts.
    template <class T>
    T As() const {
        T value{};
        ReadJson(*this, value);
        return value;
    }

    /// The member, or null when it is missing. Null counts as an empty object, so look-ups can be chained.
    const Json& operator[](std::string_view name) const;
    bool Has(std::string_view name) const { return !(*this)[name].IsNull(); }
    /// A member that must be there.
    const Json& At(std::string_view name) const;
    template <class T>
    T Require(std::string_view name) const {
        return At(name).As<T>();
    }
    /// `fallback` stands in for a missing or null member; one of the wrong type still throws.
    template <class T>
    T Get(std::string_view name, T fallback) const {
        if (const Json& member = (*this)[name]; !member.IsNull()) ReadJson(member, fallback);
        return fallback;
    }
    std::string Get(std::string_view name, const char* fallback) const { return Get(name, std::string(fallback)); }

    /// The elements of an array, or none for null.
    const std::vector<Json>& Items() const;
    /// The members of an object, or none for null; each knows its Name.
    const std::vector<Json>& Members() const;
    const std::string& Name() const { return name; }

    /// Refuses a member with any other name, which catches misspellings in files written by hand.
    void AllowOnly(const std::vector<std::string_view>& names) const;
    /// Throws a FormatError that names this value's place in the parsed text.
    [[noreturn]] void Fail(std::string_view reason) const;

    /// Adds a member at the end, or replaces it in place.
    template <class T>
    Json& Set(std::string_view memberName, const T& value) {
        return SetMember(memberName, From(value));
    }
    template <class T>
    Json& Add(const T& value) {
        return AddItem(From(value));
    }

private:
    friend struct JsonAccess;

    Json& SetMember(std::string_view memberName, Json value);
    Json& AddItem(Json value);

    Kind kind = Kind::Null;
    int64_t whole = 0;
    double real = 0;
    std::string text;
    std::vector<Json> children;
    std::string name;
    std::string place;
};

/// What a record's `Fields` function is given. Call it once for each field, in the order they are to be written.
class JsonFields {
public:
    explicit JsonFields(const Json* source) : source(source) {}
    explicit JsonFields(Json* target) : target(target) {}

    template <class T>
    JsonFields& operator()(std::string_view name, T& field) {
        if (target) {
            target->Set(name, field);
        } else if (const Json& member = Visit(name); !member.IsNull()) {
            ReadJson(member, field);
        }
        return *this;
    }
    /// A field whose member must be there.
    template <class T>
    JsonFields& Required(std::string_view name, T& field) {
        if (source) source->At(name);
        return (*this)(name, field);
    }
    /// After the last field: refuses members that were not listed.
    void NoOthers() const;
    /// Refuses the record when it is being read and `isValid` is false.
    void Check(bool isValid, std::string_view name, std::string_view reason) const;
    bool IsReading() const { return source != nullptr; }

private:
    const Json& Visit(std::string_view name);

    const Json* source = nullptr;
    Json* target = nullptr;
    std::vector<std::string_view> visited;
};

/// A type joins in with a `Fields` function, or with its own pair of ReadJson and WriteJson.
template <class T>
concept JsonRecord = requires(T record, JsonFields& fields) {
    record.Fields(fields);
};

void ReadJson(const Json& json, Json& value);
void ReadJson(const Json& json, bool& value);
void ReadJson(const Json& json, int& value);
void ReadJson(const Json& json, int64_t& value);
void ReadJson(const Json& json, float& value);
void ReadJson(const Json& json, double& value);
void ReadJson(const Json& json, std::string& value);
/// Vectors and rotations are written as {"x":..,"y":..}, and also read from [x, y, ...].
void ReadJson(const Json& json, Vec2& value);
void ReadJson(const Json& json, Vec3& value);
void ReadJson(const Json& json, Quat& value);
/// Written as {"r":..,"g":..,"b":..,"a":..}; also read from [r, g, b], [r, g, b, a], "#rrggbb" and "#rrggbbaa".
void ReadJson(const Json& json, Color& value);
/// ISO 8601 text.
void ReadJson(const Json& json, DateTime& value);

void WriteJson(Json& json, const Json& value);
void WriteJson(Json& json, bool value);
void WriteJson(Json& json, int value);
void WriteJson(Json& json, int64_t value);
void WriteJson(Json& json, float value);
void WriteJson(Json& json, double value);
void WriteJson(Json& json, std::string_view value);
void WriteJson(Json& json, const char* value);
void WriteJson(Json& json, Vec2 value);
void WriteJson(Json& json, Vec3 value);
void WriteJson(Json& json, Quat value);
void WriteJson(Json& json, Color value);
void WriteJson(Json& json, const DateTime& value);

template <class T>
requires std::is_enum_v<T>
void ReadJson(const Json& json, T& value) { value = T(json.As<int>()); }
template <class T>
requires std::is_enum_v<T>
void WriteJson(Json& json, T value) { WriteJson(json, int(value)); }

template <JsonRecord T>
void ReadJson(const Json& json, T& record) {
    if (!json.IsObject()) json.Fail("expected an object");
    JsonFields fields(&json);
    record.Fields(fields);
}
template <JsonRecord T>
void WriteJson(Json& json, const T& record) {
    json = Json::Object();
    JsonFields fields(&json);
    const_cast<T&>(record).Fields(fields);  // Writing only reads the fields.
}

template <class T>
void ReadJson(const Json& json, std::vector<T>& list) {
    list.clear();
    for (const Json& item : json.Items()) list.push_back(item.As<T>());
}
template <class T>
void WriteJson(Json& json, const std::vector<T>& list) {
    json = Json::Array();
    for (const T& item : list) json.Add(item);
}

template <class T>
void ReadJson(const Json& json, std::optional<T>& value) {
    value = json.IsNull() ? std::nullopt : std::optional(json.As<T>());
}
template <class T>
void WriteJson(Json& json, const std::optional<T>& value) {
    json = value ? Json::From(*value) : Json();
}

/// Fills `initial` from the text.
template <class T>
T FromJsonText(std::string_view text, T initial = {}) {
    ReadJson(Json::Parse(text), initial);
    return initial;
}

template <class T>
std::string ToJsonText(const T& value) {
    return Json::From(value).Dump();
}

}  // namespace engine
