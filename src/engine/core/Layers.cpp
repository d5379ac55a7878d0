/*
 * Keeps the layer names in an application service, as a table in which a layer's number is its
 * index.
 */
#include "engine/core/Layers.h"

#include <fmt/format.h>

#include "engine/core/Application.h"

namespace engine {
namespace {

struct LayerNames {
    std::array<std::string, kLayerCount> names{"Default"};
};

}  // namespace

// A negative number becomes a huge index, so at() throws for it just as for 32.
void NameLayer(int layer, std::string_view name) { App().Service<LayerNames>().names.at(size_t(layer)) = name; }

int LayerNamed(std::string_view name) {
    const auto& names = App().Service<LayerNames>().names;
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw std::invalid_argument(fmt::format("No layer is named \"{}\"", name));
    return int(found - names.begin());
}

}  // namespace engine
