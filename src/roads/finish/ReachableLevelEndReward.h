#pragma once

#include <string>

namespace vorrkal {

struct ReachableLevelEndReward {
    std::string ID;
    std::string Value;

    void Fields(auto& f) { f("ID", ID)("Value", Value); }
};

}  // namespace vorrkal
