/*
 * Builds the loading scene: a canvas with the splash and an empty label near the bottom for
 * notices, then local ads and settings as separate children of the root.
 */
#include "content/scenes/Scenes.h"
#include "content/screens/PublisherScreens.h"
#include "content/screens/Splash.h"
#include "services/sdk/QuillbexUI.h"

namespace vorrkal {

void BuildLoaderScene(GameObject& root) {
    GameObject& loader = root.AddChild("loader");
    loader.Add<Canvas>();
    AddSplash(loader);
    root.Add<QuillbexUI>().notice =
        kit::AddLabel(loader, "", kit::At(0, 220, {900, 160}, anchor::kBottom), kit::kLabel.Wrapped());

    BuildLocalAds(root.AddChild("LocalAds"));
    BuildSettingsView(root.AddChild("SettingsView"));
}

}  // namespace vorrkal
