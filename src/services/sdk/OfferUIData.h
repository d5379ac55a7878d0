/*
 * Models a remotely defined screen as plain structs: one container size and a list of components.
 * Each struct passes its members to a JsonFields object under keys spelled like the members, and
 * OfferUIData hands over its container and components the same way.
 */
#pragma once

#include "engine/text/Json.h"
#include "foundation/Engine.h"

namespace vorrkal {

struct ContainerData {
    float width = 0, height = 0;

    void Fields(JsonFields& f) { f("width", width)("height", height); }
};

/// One image, text or button of an offer.
struct ComponentData {
    std::string type, url, characters, action, animation_url, font_post_script_name, name;
    std::string text_align_horizontal, text_align_vertical;
    float x = 0, y = 0, width = 0, height = 0, stroke_weight = 0, rotation = 0, real_w = 0, real_h = 0;
    int font_size = 0;
    Color stroke{0, 0, 0, 0}, fill{0, 0, 0, 0};

    // A new member needs an entry here too, or it takes no part in the JSON. The keys are the
    // remote side's spelling, so renaming a member must leave its key alone.
    void Fields(JsonFields& f) {
        f("type", type)("url", url)("x", x)("y", y)("width", width)("height", height)("characters", characters);
        f("action", action)("font_size", font_size)("animation_url", animation_url);
        f("font_post_script_name", font_post_script_name)("stroke", stroke)("stroke_weight", stroke_weight);
        f("fill", fill)("rotation", rotation)("name", name)("text_align_horizontal", text_align_horizontal);
        f("text_align_vertical", text_align_vertical)("real_w", real_w)("real_h", real_h);
    }
};

/// A screen layout that the publisher defines remotely.
struct OfferUIData {
    ContainerData container;
    std::vector<ComponentData> components;

    void Fields(JsonFields& f) { f("container", container)("components", components); }
};

}  // namespace vorrkal
