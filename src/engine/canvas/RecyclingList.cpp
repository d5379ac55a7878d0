/*
 * Shows a long list with few objects. ReloadData turns the row sizes into running edges, and each
 * scroll or late update searches these for the rows in view. Rows that leave are deactivated and
 * kept as spares, which GetCellView hands out before it makes new ones. The layout's top padding
 * stands in for the rows above the first one shown.
 */
#include "engine/canvas/RecyclingList.h"

#include "engine/canvas/Layout.h"

namespace engine {

RecyclingList::RecyclingList() : layout(view.Content().gameObject.Add<VerticalLayout>()) {
    layout->alignment = {0.5f, 1};
    view.onScrolled.Subscribe(this, [this] {
        if (IsEnabled()) ShowRowsInView();
    });
}

void RecyclingList::ReloadData() {
    // An empty range, so every row is hidden while its old index still holds.
    HideAllBut(0, 0);
    edges = {0};
    const int count = source ? source->GetNumberOfCells(*this) : 0;
    for (int i = 0; i < count; ++i) edges.push_back(edges.back() + source->GetCellViewSize(*this, i));
    view.Content().SetSizeDelta({0, edges.back()});
    // This also emits onScrolled, which fills the view at once if the list is enabled.
    view.SetPosition(0);
}

RecycledCell& RecyclingList::GetCellView(const Template& rowTemplate) {
    if (spare.empty()) return rowTemplate.Instantiate(&view.Content().transform).Get<RecycledCell>();
    const Ref<RecycledCell> cell = spare.back();
    spare.pop_back();
    return *cell;
}

RecycledCell* RecyclingList::GetCellViewAtDataIndex(int dataIndex) const {
    const auto found = shown.find(dataIndex);
    return found == shown.end() ? nullptr : found->second.Get();
}

void RecyclingList::SnapTo(int dataIndex) {
    if (edges.size() < 2) return;
    const int row = Clamp(dataIndex, 0, int(edges.size()) - 2);
    // With rows of 100, a view 400 high and an offset of 0.5, row 5 gives 550 - 200 = 350, which
    // puts its middle at the view's middle.
    view.GlideTo(Lerp(edges[row], edges[row + 1], snapOffset) - rect.Size().y * snapOffset, snapTweenTime);
}

void RecyclingList::ShowRowsInView() {
    const float top = view.Position();
    // With edges 0, 100, 200, 300, a top of 150 and a view 100 high, first is 1 and end is 3. The
    // shortened search ranges keep both within the row count, and make both 0 for an empty list.
    const int first = int(std::upper_bound(edges.begin() + 1, edges.end(), top) - edges.begin()) - 1;
    const int end = int(std::lower_bound(edges.begin(), edges.end() - 1, top + rect.Size().y) - edges.begin());
    HideAllBut(first, end);
    // Comparing counts is enough, as only rows inside the range are left in the map.
    const bool isUpToDate = std::ssize(shown) == end - first && layout->padding.top == edges[first];
    if (isUpToDate || !source) return;
    for (int row = first; row < end; ++row) {
        if (!shown.contains(row)) Show(row);
        // Done for kept rows too, so that the siblings end up in row order whatever order they
        // were reused in.
        shown.at(row)->transform.SetAsLastSibling();
    }
    layout->padding.top = edges[first];
    layout->Rebuild();
}

void RecyclingList::Show(int dataIndex) {
    RecycledCell& cell = source->GetCellView(*this, dataIndex);
    cell.dataIndex = dataIndex;
    cell.rect.SetSize({cell.rect.Size().x, edges[dataIndex + 1] - edges[dataIndex]});
    cell.gameObject.SetActive(true);
    shown[dataIndex] = cell;
    onCellVisibilityChanged.Emit(cell);
}

void RecyclingList::HideAllBut(int first, int end) {
    // Walks a copy, because the loop erases from the map itself.
    for (const auto& [row, cell] : std::map(shown)) {
        if (row >= first && row < end) continue;
        shown.erase(row);
        spare.push_back(cell);
        cell->dataIndex = -1;
        cell->gameObject.SetActive(false);
        onCellVisibilityChanged.Emit(*cell);
    }
}

}  // namespace engine
