/*
 * Runs one change of league as a timetable: the old emblem closes, the new one opens with a burst
 * of particles, and the panel fades out. The times are worked out in advance from the lengths of
 * the two clips, and the steps are queued together. Steps and fades belong to `playing`, so
 * renewing it calls off whatever has not happened yet. The timetable's end and the close button
 * meet in StopActionAndClose, which runs the completion.
 */
#include "meta/league/screens/LeaderboardLeagueAnimation.h"

#include "engine/particles/ParticleSystem.h"
#include "foundation/BadValues.h"
#include "foundation/scheduling/Run.h"
#include "meta/league/LeaderboardManager.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"
#include "session/sound/SFXPlayer.h"

namespace vorrkal {
namespace {

void SetLocalY(Component& part, float y) {
    const Vec3 position = part.transform.LocalPosition();
    part.transform.SetLocalPosition({position.x, y, position.z});
}

const std::string& NameOfLeague(int id) { return LeaderboardManager::Instance()->Standings().FindLeague(id)->Name; }

}  // namespace

void LeaderboardLeagueAnimation::OnCreate() {
    closeButton->onClick.Subscribe(this, [this] { StopActionAndClose(); });
}

LeagueIDSkeletonAnimation LeaderboardLeagueAnimation::GetAnimations(int id) const {
    const auto found = std::ranges::find(leagueAnimation, id, &League::ID);
    return found != leagueAnimation.end() ? *found : NearestEntry(RemoteLeaderboardData::kKey, leagueAnimation, id);
}

void LeaderboardLeagueAnimation::PlayAnimation(int oldLeagueID, int newLeagueID, std::function<void()> completion) {
    // Calls off the steps of an earlier run, which would otherwise go on changing the same
    // skeleton. That run's completion is replaced below without having run.
    Stop();
    onComplete = std::move(completion);
    gameObject.SetActive(true);
    FadeIn();

    const League from = GetAnimations(oldLeagueID), to = GetAnimations(newLeagueID);
    skeleton->Play(from.OpenAnimationName, 1);
    leagueNameText->SetText(NameOfLeague(oldLeagueID) + " League");
    // Leagues are numbered from the lowest.
    if (headlineText) headlineText->SetText(newLeagueID < oldLeagueID ? demotedHeadline : promotedHeadline);
    // The glow is seen first with the old emblem, so it starts at that height and moves later. The
    // particles appear only with the new emblem and can take its height now.
    SetLocalY(*glowImage, from.GlowYPos);
    SetLocalY(*changeParticle, to.ParticleYPos);
    SetLocalY(*steadyParticle, to.ParticleYPos);
    steadyParticle->settings.box = to.SteadyParticleSize;
    Schedule(from, to, NameOfLeague(newLeagueID));
    Analytics::SendEvent("rank_up", {{"tier", NameOfLeague(newLeagueID)}});
}

void LeaderboardLeagueAnimation::FadeIn() {
    skeletonView->alpha = glowImage->alpha = background->color.a = 0;
    Fade(*glowImage, 1, 0.1f);
    Fade(*skeletonView, 1, 0.75f);
    tween::Fade(playing, *background, 0.9f, 0.75f);
}

void LeaderboardLeagueAnimation::Schedule(const League& from, const League& to, const std::string& newName) {
    const float closing = skeleton->ClipLength(from.CloseAnimationName);
    const float opening = skeleton->ClipLength(to.OpenAnimationName);
    // With a close clip of 0.5 s, an open clip of 2 s and a ParticlePlayTime of 0.25, the new
    // emblem opens at 1.75 s and the particles burst at 2.25 s.
    const float opensAt = 1 + closing + 0.25f, burstsAt = opensAt + opening * to.ParticlePlayTime;
    // The steps run after PlayAnimation has returned, so they capture copies of both leagues. The
    // glow is gone when the close clip ends, which lets a later step move it unseen.
    Run::After(playing, 1, [=, this] {
        Fade(*glowImage, 0, closing);
        skeleton->Play(from.CloseAnimationName);
    });
    Run::After(playing, opensAt, [=, this] {
        skeleton->Play(to.OpenAnimationName);
        leagueNameText->SetText(newName + " League");
    });
    Run::After(playing, burstsAt - to.GlowAnimStartTime, [=, this] {
        SetLocalY(*glowImage, to.GlowYPos);
        Fade(*glowImage, 1, glowOpenTime).SetEase(Ease::Linear);
    });
    Run::After(playing, burstsAt, [this] {
        changeParticle->Play();
        SFXPlayer::Instance()->PlayRankCompleted();
    });
    Run::After(playing, burstsAt + 1, [this] { steadyParticle->gameObject.SetActive(true); });
    Run::After(playing, opensAt + opening + stayTime, [this] { ClosePanel(); });
}

void LeaderboardLeagueAnimation::ClosePanel() {
    tween::NewSequence(playing)
        .Append(Fade(*skeletonView, 0, 1))
        .Append(tween::Fade(playing, *background, 0, 1))
        .OnComplete([this] { StopActionAndClose(); });
    Fade(*glowImage, 0, 0.7f);
    steadyParticle->gameObject.SetActive(false);
}

void LeaderboardLeagueAnimation::StopActionAndClose() {
    // The completion is taken out first, so that it can't run twice, and called last, so that a
    // new run started from it is not stopped here.
    const auto completion = std::exchange(onComplete, {});
    Stop();
    if (completion) completion();
}

void LeaderboardLeagueAnimation::Stop() {
    playing.Renew();
    steadyParticle->gameObject.SetActive(false);
    gameObject.SetActive(false);
}

Tween LeaderboardLeagueAnimation::Fade(CanvasGroup& group, float alpha, float seconds) {
    return tween::Field(playing, group, &CanvasGroup::alpha, alpha, seconds);
}

}  // namespace vorrkal
