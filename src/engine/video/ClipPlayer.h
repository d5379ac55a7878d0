#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Subject.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"

namespace engine {

class Image;

/// A short silent video: frames at a fixed rate. Each frame is made when it is first shown and then kept, so a clip
/// costs nothing until it plays.
class VideoClip {
public:
    using FrameSource = std::function<Bitmap(int frame)>;

    /// At least one frame; a rate that is not above 0 counts as 30.
    VideoClip(std::string name, int frameCount, float framesPerSecond, FrameSource source);
    /// Frames that are already pictures.
    static std::shared_ptr<const VideoClip> FromFrames(std::string name, std::vector<Bitmap> frames,
                                                       float framesPerSecond);

    const std::string& Name() const { return name; }
    int FrameCount() const { return frameCount; }
    float FramesPerSecond() const { return framesPerSecond; }
    float Seconds() const { return float(frameCount) / framesPerSecond; }
    /// Clamped to the clip.
    const TexturePtr& Frame(int index) const;

private:
    std::string name;
    int frameCount;
    float framesPerSecond;
    FrameSource source;
    mutable std::vector<TexturePtr> frames;
};
using VideoClipPtr = std::shared_ptr<const VideoClip>;

/// Plays a clip on an image in real time, so a paused game does not stop it. It starts over whenever it is enabled
/// while `playOnAwake` is set.
class ClipPlayer : public Component {
public:
    Ref<Image> target;
    VideoClipPtr clip;
    bool playOnAwake = true;
    bool isLooping = false;
    /// Each time the last frame has been shown for its while; a looping clip then starts over, another stops on it.
    Subject<ClipPlayer&> loopPointReached;

    void Play();
    void Pause() { isPlaying = false; }
    /// Back to the first frame, paused.
    void Stop();
    bool IsPlaying() const { return isPlaying; }
    /// Seconds into the clip.
    double Time() const { return time; }
    int FrameIndex() const;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void ShowFrame();

    double time = 0;
    bool isPlaying = false;
};

}  // namespace engine
