/*
 * Drives the game on its first level and fires level-loaded events with made-up contents, to see
 * which feature popup comes up and when it goes. Load fills the level, fires the event with a
 * pointer to it and lets a tenth of a second pass; the tests then read the popup, the
 * FEATURE_SHOWED prefs and the onboarding_seen reports. Steps within a test build on each other,
 * because a feature marked in one load stays marked for the next.
 */
#include "ScreenTest.h"
#include "foundation/events/GameEvents.h"
#include "level/data/PatternData.h"
#include "ui/framework/UIManager.h"
#include "ui/onboarding/FeaturePopUp.h"
#include "ui/results/RatePopup.h"

namespace vorrkal {
namespace {

using PopUpSystem::FeaturePopUpPanel;

constexpr int kLava = 320, kJelly = 328, kMagnet = 301;

/// The game with onboarding on, at the first level, which has none of the features.
class OnboardingTest : public ScreenTest {
protected:
    void Begin(const char* onboarding = "true") { StartAt(1, 0, {{"onboarding_mode", onboarding}}); }
    /// As if a level with these items, and these in presets, had been loaded.
    void Load(std::vector<int64_t> items, std::vector<int64_t> presets = {}) {
        // Emptied first, so that items of the load before do not count again. The level is a
        // member because the event passes its address on.
        level = {};
        for (const int64_t id : items) level.LevelObjectDatas.push_back({.PrefabID = id});
        for (const int64_t id : presets) level.PresetData.push_back({.presetUID = id});
        Bus().Fire(GameEvents::OnNextLevelLoaded{1, 1, &level});
        game->Wait(0.1);
    }
    std::vector<std::string> Seen() const {
        std::vector<std::string> features;
        for (const auto& event : Reported("onboarding_seen"))
            features.push_back(event["onboarding_feature"].As<std::string>());
        return features;
    }
    bool TapClose() { return TapButton("Close"); }

    PatternData level;
};

TEST_F(OnboardingTest, EachFeatureIsShownOnceTheFirstInTheListFirstAndNothingWhileSwitchedOff) {
    Begin("false");
    Load({kLava});
    EXPECT_EQ(Popup(), "");

    Begin();
    // The order comes from the feature list, not from the level: jelly wins although it is a
    // preset here and the magnet an item.
    Load({kMagnet}, {kJelly});
    EXPECT_EQ(Popup(), "FeaturePopUpPanel");
    EXPECT_TRUE(Shows("A New Booster\nAppears"));
    game->Wait(1.4);
    Photograph("onboarding-booster");
    EXPECT_EQ(Prefs::GetInt("FEATURE_SHOWEDjelly"), 1) << "marked as it is shown";
    game->Wait(5);
    EXPECT_EQ(Popup(), "") << "the end of the clip closes it";

    Load({kMagnet}, {kJelly});
    EXPECT_TRUE(Shows("Roll through the magnet and your ball pulls the other balls in behind it."));
    ASSERT_TRUE(TapButton("PopupBackground"));
    Load({kMagnet, kJelly});
    EXPECT_EQ(Popup(), "");

    // A stored 7 does not count as shown: the popup still comes, and the key is logged once.
    Prefs::SetInt("FEATURE_SHOWEDlava", 7);
    Load({kLava});
    EXPECT_TRUE(Shows("A New Challenge\nAppears"));
    EXPECT_EQ(log.Count("FEATURE_SHOWEDlava"), 1);
    game->Wait(1);
    Photograph("onboarding-obstacle");
    EXPECT_EQ(Seen(), (std::vector<std::string>{"jelly", "magnet", "lava"}));
}

TEST_F(OnboardingTest, CloseWaitsASecondThenPlaysTheOutAnimationAndHidesLater) {
    Begin();
    Load({kLava});
    // With the 0.1 in Load this tap comes half a second after the event and has no effect; the
    // next, at about 1.2, starts the closing.
    game->Wait(0.4);
    ASSERT_TRUE(TapClose());
    game->Wait(0.7);
    EXPECT_EQ(Popup(), "FeaturePopUpPanel");
    ASSERT_TRUE(TapClose());
    game->Wait(1.3);
    EXPECT_EQ(Popup(), "FeaturePopUpPanel") << "the out animation plays";
    game->Wait(0.3);
    EXPECT_EQ(Popup(), "");
}

TEST_F(OnboardingTest, TheDelayedHideNeverClosesAPopupThatCameAfterABackgroundTap) {
    Begin();
    Load({kLava});
    game->Wait(1.1);
    ASSERT_TRUE(TapClose());
    // The background tap hides at once while the hide started by Close is still pending. Two
    // seconds outlast it, so it has run out with the RatePopup on screen.
    ASSERT_TRUE(TapButton("PopupBackground"));
    UIManager::Instance()->ShowPopup<RatePopup>(OpenType::self_open);
    game->Wait(2);
    EXPECT_EQ(Popup(), "RatePopup");
}

}  // namespace
}  // namespace vorrkal
