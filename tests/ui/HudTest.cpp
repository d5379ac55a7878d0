/*
 * Checks what the player sees during a level: hints, progress, income texts, combos, fever, signs,
 * offers and the preview stage. Tests either play through script lines, such as touches and waits,
 * or fire the game's events directly to reach a state without playing for it. The waits matter,
 * because many checks look at a moment within an animation, such as a fade or a countdown. Event
 * counts, reported analytics and the components in the scene then show whether the screen and the
 * game agree.
 */
#include "ScreenTest.h"
#include "content/ui/Kit.h"
#include "engine/render/Camera.h"
#include "engine/text/WorldText.h"
#include "foundation/events/GameEvents.h"
#include "foundation/prefs/PlayerPrefsController.h"
#include "services/remote/ConfigVars.h"
#include "session/HapticFeedback.h"
#include "session/effects/UIHudSpawner.h"
#include "session/hub/Currency.h"
#include "session/hub/GameStatusHandler.h"
#include "session/levels/BossLevelsController.h"
#include "session/levels/LevelLoader.h"
#include "session/skins/CostumeContainer.h"
#include "session/skins/SkinContainer.h"
#include "session/sound/SFXPlayer.h"
#include "shop/unlock/SkinUpgradeOfferPopupPanel.h"
#include "ui/hud/LevelProgress.h"
#include "ui/hud/MainPanel.h"
#include "ui/offers/LevelStartOffers.h"
#include "ui/preview/NewShopBall.h"
#include "ui/preview/UICameraRenderer.h"
#include "ui/preview/UIShopPreview.h"

namespace vorrkal {
namespace {

using testing::ElementsAre;

class HudTest : public ScreenTest {
protected:
    // Stands in for popped balls, so a test can set the size and the moment of each batch exactly.
    static void AddToCombo(int balls) { Bus().Fire(GameEvents::OnComboCounterUpdate{balls}); }
    int Reloads() const { return game->EventCount("OnBeforeSceneReload"); }
};

TEST_F(HudTest, ANewPlayerSeesTheHintAndThenTheLevelsProgress) {
    // Started without the usual wait, so that the loading screen can still be photographed.
    StartGame();
    Photograph("loading");
    Play("wait 1");
    Photograph("first-start");
    EXPECT_TRUE(Shows("LEVEL 1") && Shows("0.0") && Shows("FLICK THE BALL!"));
    // The upgrades are kept from a new player and appear at the second start below.
    EXPECT_FALSE(CanTap("UpgradeCount"));

    const Image& bar = *Scene::Current().Find<LevelProgress>()->progressBar;
    Play("throw 0\nwait 1.5");
    Photograph("playing");
    EXPECT_FALSE(Shows("DRAG TO AIM") || Shows("FLICK THE BALL!"));
    // One throw has to move the bar without filling it; the full 1 is left for the win.
    EXPECT_THAT(bar.FillAmount(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
    Play("play-level");
    Photograph("level-end");
    ASSERT_EQ(game->EventCount("OnGameWon"), 1);
    EXPECT_EQ(bar.FillAmount(), 1);
    EXPECT_FALSE(CanTap("Restart"));

    // The same data folder, so the player is no longer new and the first login is not announced
    // again.
    StartAndWait();
    EXPECT_EQ(game->EventCount("OnFirstLogin"), 0);
    EXPECT_TRUE(CanTap("UpgradeCount"));
}

TEST_F(HudTest, TheIncomeTextsOfOnePopStandApart) {
    StartAt(3, 0);
    const Transform& pop = Scene::Current().Find<MainPanel>()->transform;
    // All twelve start from the same point within one frame, the case in which they would cover
    // each other.
    for (int ball = 0; ball < 12; ++ball) UIHudSpawner::Instance()->SpawnIncome(pop, 0.1f);
    Play("wait 0.1");
    std::vector<Rect> shown;  // In the plane that faces the camera, in which the texts stand side by side.
    for (const IncomeTextInGame* income : Scene::Current().FindAll<IncomeTextInGame>()) {
        // Texts waiting in the pool are in the scene too, but inactive, and their old places do
        // not count.
        if (!income->gameObject.IsActive()) continue;
        const WorldText& text = *income->text;
        // The rectangle is the size of the text as laid out, not its whole box, which may be
        // larger than what is seen.
        shown.push_back(Rect::Around(Vec2(text.transform.LocalPosition()), text.LayoutIn(text.box).size));
    }
    // Without this a spawner that showed one text, or none, would pass the overlap check.
    ASSERT_EQ(std::ssize(shown), UIHudSpawner::Instance()->poolAmount);
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) EXPECT_FALSE(Overlap(shown[i], shown[j])) << i << " and " << j;
}

TEST_F(HudTest, TheTogglesSwitchTheirOutputsWithoutStartingTheLevel) {
    StartAt(3, 123456.75f);
    // Sound is tapped once and ends off. Vibration is tapped twice and ends on again, so both
    // directions are tried.
    Play("tap Settings\nwait 0.5\ntap Sound\ntap Vibration\ntap Vibration\nwait 0.5");
    Photograph("settings");
    EXPECT_FALSE(SFXPlayer::IsActive());
    EXPECT_TRUE(HapticFeedback::IsActive());
    // A tap on the settings must not pass through to the level as its first touch.
    EXPECT_EQ(game->EventCount("OnLevelStarted"), 0);
    Play("tap Settings");
    EXPECT_FALSE(CanTap("Sound"));
}

TEST_F(HudTest, RestartWaitsForItsAdAndTakesBackOldEconomyCoins) {
    StartAt(3, 50, {{"is_new_economy_remotes_on", "false"}});
    // The touch starts the level, as a restart is tried from within play.
    Play("touch 0.5 0.4");
    GameStatusHandler::Instance()->CollectCurrency(20);
    Play("tap Restart");
    // The reload has to wait for the end of the ad, which the next wait covers.
    EXPECT_EQ(Reloads(), 0);
    Play("wait 3");
    EXPECT_EQ(Reloads(), 1);
    EXPECT_EQ(Currency::Instance().CurrentCurrency(), 30);
    EXPECT_EQ(Reported("RW_restartButton_success").size(), 1u);

    Play("ads skipped\ntouch 0.5 0.4");
    // The flag is set just around the tap. The ad's name must be chosen at the tap, as the boss
    // level is closed again before the ad has ended.
    BossLevelsController::Instance()->IsLoadingBossLevel = true;
    Play("tap Restart");
    BossLevelsController::Instance()->CloseBossLevel();
    Play("wait 4");
    EXPECT_THAT(AdsShown("rewarded"), ElementsAre("boss_level_retry_rw"));
    // The ad was skipped and the level starts again all the same.
    EXPECT_EQ(Reloads(), 2);

    Play("ads unavailable\ntouch 0.5 0.4\ntap Restart");
    // With no ad to show there is nothing to wait for, so the reload is there without a wait.
    EXPECT_EQ(Reloads(), 3);
    EXPECT_EQ(Reported("ad_is_not_ready").size(), 1u);
}

TEST_F(HudTest, AComboAddsUpUntilItPausesAndIsThenRated) {
    // The combo has to behave alike with the league on and off.
    for (const char* hasLeague : {"true", "false"}) {
        StartAt(3, 0, {{"new_leaderboard_active", hasLeague}});
        std::vector<int> combos;
        Bus().Subscribe<GameEvents::OnComboPointBreak>(
            *game, [&](const GameEvents::OnComboPointBreak& combo) { combos.push_back(combo.ComboCount); });
        Play("touch 0.5 0.4");
        // The batches come 3.3 seconds apart, late in the fade but before the combo breaks, so
        // they add up: 30 + 40 + 50 = 120.
        for (const int batch : {30, 40, 50}) {
            AddToCombo(batch);
            Play("wait 3.3");  // Into the fade.
        }
        EXPECT_TRUE(Shows("120"));
        // Nothing has been handed over yet, though the sum is already on show.
        EXPECT_THAT(combos, ElementsAre());
        // Now 3.9 seconds after the last batch, long enough for the rating to replace the number.
        Play("wait 0.6");
        Photograph("combo-rating");
        EXPECT_TRUE(Shows("SUPER!"));
        Play("wait 5");
        // One break with the whole sum, not one for each batch.
        EXPECT_THAT(combos, ElementsAre(120));
    }
}

TEST_F(HudTest, AFullBarStartsFeverOnceAFillAndThreeTimesALevel) {
    StartAt(3, 0, {{"combo_mode", "true"}});
    Play("touch 0.5 0.4");
    for (int fill = 1; fill <= 4; ++fill) {
        // 200 is not enough to fill the bar. In the first round no fever has started at this
        // point, and in the fourth there have been three.
        AddToCombo(200);
        Play("wait 0.5");
        if (fill == 1) Photograph("fever-bar");
        EXPECT_EQ(game->EventCount("OnFeverModeActivated"), fill - 1);
        AddToCombo(100);
        // Follows at once on the batch that fills the bar, and must not start a second fever for
        // the same fill.
        AddToCombo(100);
        Play("wait 2.5");
    }
    EXPECT_EQ(game->EventCount("OnFeverModeEnded"), 4);
    LevelLoader::Instance().RestartLevel();
    Play("wait 0.1");
    // The report comes with the restart. It gives 3, although the bar was filled four times.
    EXPECT_EQ(Reported("combo_count").at(0).Get("combo_count", 0), 3);
}

TEST_F(HudTest, TheSignsOfALevelComeAndGo) {
    StartAt(3, 0);
    const MainPanel& panel = *Scene::Current().Find<MainPanel>();
    // Fired before the level starts: the sign has to remember it and wait for the first touch.
    Bus().Fire<GameEvents::OnFinishRWBallActivate>();
    EXPECT_FALSE(panel.finishBall.indicator->gameObject.IsActive());
    Play("touch 0.5 0.4");
    EXPECT_TRUE(panel.finishBall.indicator->gameObject.IsActive());
    Bus().Fire<GameEvents::OnSetNextThrowPowerPunch>();
    // Still clear in the frame of the event, as the sign fades in; a second later it is fully
    // visible.
    EXPECT_EQ(panel.powerPunch.indicator->color.a, 0);

    Bus().Fire(GameEvents::OnMagnetActivated{4});
    Bus().Fire<GameEvents::OnWindEnter>();
    Bus().Fire<GameEvents::OnWindComingTriggered>();
    Bus().Fire(GameEvents::OnBottleThrowBottleBroken{"x3"});
    AddToCombo(48);
    Play("wait 1");
    Photograph("signs");
    EXPECT_EQ(panel.powerPunch.indicator->color.a, 1);
    // One second of the magnet's four has passed, and 1 / 4 = 0.25. The tolerance allows for the
    // length of a frame.
    EXPECT_NEAR(panel.magnetCountdownFillImage->FillAmount(), 0.25, 0.01);
    EXPECT_TRUE(Shows("x3 BALLS") && Shows("WIND AHEAD!"));
    // 3.2 seconds after the events, by when both signs must have gone.
    Play("wait 2.2");
    EXPECT_FALSE(Shows("x3 BALLS") || Shows("WIND AHEAD!"));

    // The search finds inactive texts as well, so it gives the size of the pool. 130 requests must
    // not make it grow, nor must a second round after the first texts have run out.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 130; ++i) UIHudSpawner::Instance()->SpawnIncome(panel.transform, 1);
        EXPECT_EQ(std::ssize(Scene::Current().FindAll<IncomeTextInGame>()), UIHudSpawner::Instance()->poolAmount);
        Play("wait 1");
    }
}

TEST_F(HudTest, OffersComeAtTheirLevels) {
    using Stored = PlayerPrefsController;
    StartAt(3, 0, {{"booster_doubleShot", "true"}});
    std::vector<int> levels;
    for (int level = 1; level < 40; ++level) {
        // The index counts from 0, so level 1 is index 0.
        LevelFunnelController::SetVirtualLevelIndex(level - 1);
        if (TakeLevelStartOffers().empty()) continue;
        levels.push_back(level);
        // Records the offer as the popup would when shown. The next offer depends on how many were
        // seen and at which level the last one came.
        Stored::SetDoubleShotPopupSeenCount(int(levels.size()));
        Stored::SetDoubleShotPopupLastLevel(level);
    }
    // After the first offer the gaps are 1, 4 and 4 levels, and after the fourth no more come up
    // to level 39.
    EXPECT_THAT(levels, ElementsAre(15, 16, 20, 24));

    // Asked after 0, 1 and 2 finished games, there is no offer yet. The third end brings the skin
    // offer.
    for (int ends = 0; ends < 3; ++ends) {
        EXPECT_THAT(TakeLevelStartOffers(), ElementsAre());
        Bus().Fire<GameEvents::OnGameEnded>();
    }
    EXPECT_THAT(TakeLevelStartOffers(), ElementsAre(PopupKey::Of<SkinUpgradeOfferPopupPanel>()));
    // Taking an offer uses it up, so asking again gives nothing.
    EXPECT_THAT(TakeLevelStartOffers(), ElementsAre());
}

TEST_F(HudTest, TheStageShowsOneThingAtATime) {
    StartAt(3, 0);
    UICameraRenderer& stage = *UICameraRenderer::Instance();
    UIShopPreview& preview = *UIShopPreview::Instance();
    const SkinValue& skin = SkinContainer::Instance().GetCurrentSkinValue();
    // The stage's camera draws into a texture, which needs a canvas of its own here to appear in a
    // photograph.
    Image& backdrop = kit::AddBackdrop(GameObject::Create("Frame").Add<Canvas>(1), theme::kNavy);
    kit::AddImage(backdrop, "Stage", stage.uiCamera->Get<Camera>().targetTexture, kit::Sized(1000, 1000));
    // Counts what stands on the stage. Something left over from the exhibit before would raise a
    // count, so the order of the calls below is part of the test.
    const auto expectExhibits = [&](const std::string& name, size_t animated, size_t balls, bool photograph = true) {
        Play("wait 0.4");
        if (photograph) Photograph("stage-" + name);
        EXPECT_EQ(stage.GetComponentsInChildren<Animator>().size(), animated) << name;
        EXPECT_EQ(stage.GetComponentsInChildren<NewShopBall>().size(), balls) << name;
    };

    expectExhibits("shop", 1, 0);
    stage.ShowRevive();
    expectExhibits("revive", 1, 0);
    stage.ShowLeaderboard();
    expectExhibits("leaderboard", 1, 0);
    for (int i = 0; i < 8; ++i) {  // Drawn at random, so each face is photographed once below.
        // Even rounds ask for a losing pose and odd rounds for a winning one.
        preview.ShowNewShopSkinWinFail(i % 2, 1);
        expectExhibits("draw" + std::to_string(i), 1, 0, false);
    }
    for (const auto& [faces, kind] : {std::pair{&stage.successFaces, "win"}, std::pair{&stage.failFaces, "fail"}}) {
        for (int i = 0; i < std::ssize(*faces); ++i) {
            // Clears the face of the round before, so that each photograph shows a single one.
            stage.DisableModels();
            UICameraRenderer::SetActiveFaces(*faces, i);
            expectExhibits(fmt::format("face-{}-{}", kind, i), 1, 0);
        }
    }
    // With this setting the winner comes with a ball, where the same call above gave none.
    ConfigVars::Instance().is_level_end_skin_animations_active = true;
    preview.ShowNewShopSkinWinFail(true, 1);
    expectExhibits("winner", 1, 1);
    preview.ShowNewShopSkinPreview(skin, true, 0.7f);
    expectExhibits("skin", 3, 3);
    // Two previews with no frame between them: the second has to clear away the first, which was
    // not yet drawn.
    preview.ShowNewShopSkinPreview(skin, false, 1);
    preview.ShowSkinPreview(&skin);
    expectExhibits("old-skin", 0, 0);
    preview.ShowCostumePreview(&CostumeContainer::Instance().costumeValues.at(0));
    expectExhibits("costume", 0, 0);
}

}  // namespace
}  // namespace vorrkal
