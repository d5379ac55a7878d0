/*
 * Plays a clip's frames on the target's sprite in real time. The player's time alone decides which
 * frame shows, and the clip makes each texture on first use and keeps it.
 */
#include "engine/video/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/Image.h"
#include "engine/core/Time.h"

namespace engine {

VideoClip::VideoClip(std::string name, int frameCount, float framesPerSecond, FrameSource source)
    : name(std::move(name)),
      frameCount(std::max(frameCount, 1)),
      framesPerSecond(framesPerSecond > 0 ? framesPerSecond : 30),
      source(std::move(source)),
      frames(size_t(this->frameCount)) {}

std::shared_ptr<const VideoClip> VideoClip::FromFrames(std::string name, std::vector<Bitmap> frames,
                                                       float framesPerSecond) {
    const int count = int(frames.size());
    auto pictures = std::make_shared<std::vector<Bitmap>>(std::move(frames));
    // An empty list still counts as one frame, for which the source gives a 1 by 1 bitmap.
    return std::make_shared<VideoClip>(std::move(name), count, framesPerSecond, [pictures](int frame) {
        return pictures->empty() ? Bitmap(1, 1) : (*pictures)[size_t(frame)];
    });
}

const TexturePtr& VideoClip::Frame(int index) const {
    TexturePtr& frame = frames[size_t(std::clamp(index, 0, frameCount - 1))];
    if (!frame) frame = Texture::FromBitmap(source(std::clamp(index, 0, frameCount - 1)));
    return frame;
}

void ClipPlayer::Play() {
    if (clip && time >= clip->Seconds()) time = 0;
    isPlaying = true;
    ShowFrame();
}

void ClipPlayer::Stop() {
    isPlaying = false;
    time = 0;
    ShowFrame();
}

int ClipPlayer::FrameIndex() const {
    if (!clip) return 0;
    // With the tolerance, a product just under 3 counts as frame 3. At the very end the index is
    // held at the last frame.
    return std::min(int(std::floor(time * clip->FramesPerSecond() + kTimeTolerance)), clip->FrameCount() - 1);
}

void ClipPlayer::OnEnable() {
    if (!playOnAwake) return ShowFrame();
    time = 0;
    Play();
}

void ClipPlayer::OnUpdate() {
    if (!isPlaying || !clip) return;
    time += Time::RealDelta();
    if (time + kTimeTolerance < clip->Seconds()) return ShowFrame();
    if (isLooping) {
        // Keeps the overshoot: a 2 s clip at 2.03 goes on from 0.03.
        time = std::fmod(time, double(clip->Seconds()));
    } else {
        // Rests at the end, from where Play starts over.
        time = clip->Seconds();
        isPlaying = false;
    }
    ShowFrame();
    // Comes last, so a listener's Play or Stop has the final word.
    loopPointReached.Emit(*this);
}

void ClipPlayer::ShowFrame() {
    if (clip && target) target->sprite = Sprite(clip->Frame(FrameIndex()));
}

}  // namespace engine
