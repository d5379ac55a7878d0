#pragma once

#include "engine/Core.h"
#include "engine/Ui.h"
#include "engine/animation/Animator.h"
#include "foundation/Engine.h"

namespace engine {
class ParticleSystem;
}

namespace vorrkal {

/// How one league's emblem comes and goes.
struct LeagueIDSkeletonAnimation {
    int ID = 0;
    std::string OpenAnimationName, CloseAnimationName;
    float ParticlePlayTime = 0;  ///< A fraction of the open clip.
    float ParticleYPos = 0;
    Vec3 SteadyParticleSize;
    float GlowAnimStartTime = 0;  ///< Seconds before the particles.
    float GlowYPos = 0;
};

/// The change of league: the old emblem closes and the new one opens.
class LeaderboardLeagueAnimation : public Component {
public:
    std::vector<LeagueIDSkeletonAnimation> leagueAnimation;  ///< In order of id.
    Ref<Animator> skeleton;
    Ref<CanvasGroup> skeletonView;
    Ref<Text> leagueNameText;
    Ref<Text> headlineText;  ///< Says whether the player went up or down.
    std::string promotedHeadline = "RANK UP!", demotedHeadline = "NEW LEAGUE";
    Ref<Image> background;
    Ref<CanvasGroup> glowImage;
    Ref<Button> closeButton;
    Ref<ParticleSystem> changeParticle, steadyParticle;
    float stayTime = 1.5f;  ///< Seconds after the open clip.
    float glowOpenTime = 0.3f;

    /// `onComplete` runs once: when the panel has faded out, or at a press of the close button.
    void PlayAnimation(int oldLeagueID, int newLeagueID, std::function<void()> onComplete);
    /// Hides it at once, without the completion.
    void Stop();

private:
    using League = LeagueIDSkeletonAnimation;

    void OnCreate() override;
    /// The nearest entry, for an id that has none.
    League GetAnimations(int id) const;
    void FadeIn();
    void Schedule(const League& from, const League& to, const std::string& newName);
    void ClosePanel();
    void StopActionAndClose();
    Tween Fade(CanvasGroup& group, float alpha, float seconds);

    std::function<void()> onComplete;
    Lifetime playing;  ///< Owns every step and fade of the current run.
};

}  // namespace vorrkal
