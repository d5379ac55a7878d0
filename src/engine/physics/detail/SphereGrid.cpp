#include "engine/physics/detail/SphereGrid.h"

namespace engine::physics {
namespace {

constexpr int kDigitBits = 7;  // Of a cell's number, sorted in turn: columns, then rows.
constexpr int kDigits = 1 << kDigitBits;

/// Sorts `from` into `to` by one digit of each one's cell, keeping the order of those with the same digit.
template <class Digit>
void SortByDigit(const std::vector<int>& from, std::vector<int>& to, Digit digit) {
    std::array<int, kDigits + 1> starts{};
    for (const int item : from) ++starts[size_t(digit(item)) + 1];
    for (size_t i = 1; i < starts.size(); ++i) starts[i] += starts[i - 1];
    for (const int item : from) to[size_t(starts[size_t(digit(item))]++)] = item;
}

}  // namespace

void SphereGrid::Clear() {
    for (const int cell : filledCells) ranges[size_t(cell)] = {};
    filledCells.clear();
    spheres.clear();
    cells.clear();
}

void SphereGrid::Sort(int firstAsking) {
    SortByCell();
    slots.clear();
    for (const int index : order) {
        const SphereAt& sphere = spheres[size_t(index)];
        slots.push_back({sphere.center, sphere.radius, sphere.layer, index});
    }
    FindRanges(firstAsking);
}

void SphereGrid::SortByCell() {
    static_assert(kSide == kDigits);
    const size_t count = spheres.size();
    order.resize(count);
    sorting.resize(count);
    // Each cell keeps the order they were added in.
    for (size_t i = 0; i < count; ++i) order[i] = int(i);
    SortByDigit(order, sorting, [&](int index) { return cells[size_t(index)] % kSide; });
    SortByDigit(sorting, order, [&](int index) { return cells[size_t(index)] / kSide; });
}

void SphereGrid::FindRanges(int firstAsking) {
    for (size_t at = 0; at < order.size(); ++at) {
        const int cell = cells[size_t(order[at])];
        Range& range = ranges[size_t(cell)];
        if (filledCells.empty() || filledCells.back() != cell) {
            range.begin = range.shown = int(at);
            filledCells.push_back(cell);
        }
        if (order[at] < firstAsking) range.shown = int(at) + 1;
    }
}

}  // namespace engine::physics
