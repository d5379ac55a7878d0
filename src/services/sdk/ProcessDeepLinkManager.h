#pragma once

#include "engine/core/GameObject.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// Remembers, across restarts, whether the last link that opened the game was the advertising partner's.
class ProcessDeepLinkManager : public Component {
public:
    /// Made on first use.
    static ProcessDeepLinkManager& Instance();

    bool IsCustomUser() const;
    void SetIsCustomUser(bool isCustomUser);
    void onDeepLinkActivated(const std::string& link);

    std::string deeplinkURL = "[none]";

private:
    void OnCreate() override;
};

}  // namespace vorrkal
