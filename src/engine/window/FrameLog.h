#pragma once

#include <chrono>
#include <fstream>
#include <string>

namespace engine {

/// Writes how long each picture took to make, one line each, to find stalls in a real window. Off without a path.
class FrameLog {
public:
    explicit FrameLog(const std::string& path);

    bool IsOn() const { return file.is_open(); }
    void BeginPicture();
    /// `loadedScene` names the scene that was loaded while making it, if any.
    void EndPicture(int logicFrames, const std::string& loadedScene);

private:
    using Clock = std::chrono::steady_clock;

    std::ofstream file;
    Clock::time_point start = Clock::now(), pictureStart;
};

}  // namespace engine
