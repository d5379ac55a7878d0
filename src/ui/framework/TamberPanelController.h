#pragma once

#include "ui/framework/OpenType.h"
#include "ui/framework/TamberPanel.h"

namespace vorrkal {

/// Shows one of its panels at a time.
class TamberPanelController : public Component {
public:
    std::vector<Ref<TamberPanel>> panels;
    OpenType OpeningSource = OpenType::self_open;  ///< Of the last show.

    /// Makes that panel the active one, and initialises it alone.
    virtual void Initialize(UIManager& manager, int activeIndex);
    virtual void OnDestroyPanel();
    virtual void ShowPanel(OpenType openType);
    /// In place of the active panel.
    virtual void ShowPanel(TamberPanel& panel, OpenType openType);
    virtual void HidePanel() { activePanel->Hide(); }

    /// The first of exactly that type, or null.
    template <class T>
    T* GetPanel() const {
        return static_cast<T*>(GetPanel(typeid(T)));
    }
    /// Null past the end.
    TamberPanel* GetPanel(int index) const;

protected:
    Ref<UIManager> uiManager;
    Ref<TamberPanel> activePanel;

private:
    TamberPanel* GetPanel(const std::type_info& type) const;
};

}  // namespace vorrkal
