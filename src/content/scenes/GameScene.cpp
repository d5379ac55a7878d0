#include "content/scenes/Scenes.h"
#include "foundation/events/ServiceLocator.h"
#include "services/ads/AdvertisementHandler.h"
#include "services/time/TimeEventController.h"

namespace vorrkal {

void BuildGameScene(GameObject& root) {
    Container::Initialize();
    root.AddChild("AdvertisementHandler").Add<AdvertisementHandler>();
    root.AddChild("TimeEventController").Add<TimeEventController>();
}

}  // namespace vorrkal
