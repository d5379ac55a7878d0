/*
 * Fills the parameter bag and flattens it to JSON. Each kind is a vector used as a small map that
 * keeps its order. Both ways of filling it share Put, but only Set enforces the slot limit; a bag
 * made by From can hold more, and whoever sends it must cut it down.
 */
#include "services/analytics/Params.h"

#include "engine/core/Log.h"
#include "engine/text/Json.h"

namespace vorrkal {
namespace {

// An existing key gets the new value in its old position. A new key is appended with a blank value
// first, so that one assignment serves both cases.
template <class T>
void Put(Params::Values<T>& values, const std::string& key, T value) {
    const auto found = std::ranges::find(values, key, &std::pair<std::string, T>::first);
    (found != values.end() ? found->second : values.emplace_back(key, T{}).second) = std::move(value);
}

// Room is checked before the key is looked up, so a full kind refuses even a new value for a key
// it already holds.
template <class T>
void PutIfRoom(Params::Values<T>& values, const std::string& key, T value, std::string_view kind) {
    if (values.size() < Params::kSlots) return Put(values, key, std::move(value));
    // The 4 in this text is written out and has to follow kSlots if that changes.
    log::Error(fmt::format("You cannot set more than 4 {} values for event parameters.", kind));
}

}  // namespace

std::string ToText(const EventValue& value) {
    // One overload for each alternative of EventValue keeps a bool from being printed as a number.
    // A new alternative needs its own overload here.
    struct {
        std::string operator()(int number) const { return std::to_string(number); }
        std::string operator()(double number) const { return FormatShortest(number); }
        std::string operator()(float number) const { return FormatShortest(number); }
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(bool flag) const { return flag ? "True" : "False"; }
        std::string operator()(Vec3 v) const { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }
    } format;
    return std::visit(format, value);
}

Params Params::From(const EventValues& values) {
    Params bag;
    for (const auto& [key, value] : values) {
        // A value holds one alternative, so at most one of these tests succeeds. A float, bool or
        // Vec3 matches none and is left out of the bag.
        if (const auto* number = std::get_if<int>(&value)) Put(bag.intVals, key, *number);
        if (const auto* number = std::get_if<double>(&value)) Put(bag.doubleVals, key, *number);
        if (const auto* text = std::get_if<std::string>(&value)) Put(bag.stringVals, key, *text);
    }
    return bag;
}

Params& Params::Set(const std::string& key, std::string value) {
    PutIfRoom(stringVals, key, std::move(value), "string");
    return *this;
}

Params& Params::Set(const std::string& key, int value) {
    PutIfRoom(intVals, key, value, "int");
    return *this;
}

Params& Params::Set(const std::string& key, double value) {
    PutIfRoom(doubleVals, key, value, "double");
    return *this;
}

// Texts are written first, then ints, then doubles. customData is not included; a sender has to
// add it separately.
Json Params::ToJson() const {
    Json json = Json::Object();
    for (const auto& [key, value] : stringVals) json.Set(key, value);
    for (const auto& [key, value] : intVals) json.Set(key, value);
    for (const auto& [key, value] : doubleVals) json.Set(key, value);
    return json;
}

}  // namespace vorrkal
