#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

/// A smooth function through a few keys, which never overshoots them and is constant beyond the first and last.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    Curve() = default;
    /// Keys come in order of time. Two keys give a straight line.
    Curve(std::initializer_list<Key> keys) : keys(keys) {}

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    bool IsEmpty() const { return keys.empty(); }

private:
    float Slope(size_t index) const;

    std::vector<Key> keys;
};

}  // namespace engine
