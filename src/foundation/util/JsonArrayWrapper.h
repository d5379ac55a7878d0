#pragma once

#include <vector>

namespace vorrkal {

/// A JSON list in the form {"Datas": [...]}.
template <class T>
struct JsonArrayWrapper {
    std::vector<T> Datas;

    void Fields(auto& f) { f("Datas", Datas); }
};

}  // namespace vorrkal
