#include "engine/core/Ref.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// Slot 0 is never handed out: it stands for "always" at generation 0 and for "never" at any other.
constexpr uint32_t kFirstSlot[] = {0};

struct Slots {
    std::vector<uint32_t> generations{0};
    std::vector<uint32_t> free;
};

Slots& AllSlots() {
    static Slots& slots = *new Slots;  // Never destroyed: a handle may be tested while the program exits.
    return slots;
}

}  // namespace

const uint32_t* detail::slotGenerations = kFirstSlot;

void detail::ThrowDeadReference() { throw DeadReference("Followed a reference that is empty or whose object is gone"); }

Lifetime::Lifetime() {
    Slots& slots = AllSlots();
    if (slots.free.empty()) {
        slots.free.push_back(uint32_t(slots.generations.size()));
        slots.generations.push_back(0);
        detail::slotGenerations = slots.generations.data();
    }
    token = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
}

Lifetime::~Lifetime() {
    Renew();
    AllSlots().free.push_back(token.index);
}

void Lifetime::Renew() { token.generation = ++AllSlots().generations[token.index]; }

Owner::Owner(const Owner& first, const Owner& second) : tokens(first.tokens) {
    for (const Token token : second.tokens) {
        if (token == Token{} || std::ranges::count(tokens, token) > 0) continue;
        const auto unused = std::ranges::find(tokens, Token{});
        if (unused == tokens.end()) throw std::length_error("A callback names more owners than can be kept");
        *unused = token;
    }
}

}  // namespace engine
