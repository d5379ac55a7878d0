#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/Engine.h"

namespace engine {
class Json;
}

namespace vorrkal {

/// Names and values as a sender composes them: `{{"level_id", id}, {"skin", name}}`.
/// Only ints, doubles and texts reach the backend; the rest is logged and dropped.
using EventValue = std::variant<int, double, std::string, float, bool, Vec3>;
using EventValues = std::vector<std::pair<std::string, EventValue>>;

std::string ToText(const EventValue& value);

/// The parameter bag of a publisher event. Each kind keeps the order of insertion.
struct Params {
    template <class T>
    using Values = std::vector<std::pair<std::string, T>>;
    static constexpr size_t kSlots = 4;

    static Params New() { return {}; }
    /// Takes any number of each kind.
    static Params From(const EventValues& values);

    /// Refused, with an error line, once that kind's slots are full.
    Params& Set(const std::string& key, std::string value);
    Params& Set(const std::string& key, int value);
    Params& Set(const std::string& key, double value);
    /// One object with every value.
    Json ToJson() const;

    Values<std::string> stringVals;
    Values<int> intVals;
    Values<double> doubleVals;
    std::string customData;
};

}  // namespace vorrkal
