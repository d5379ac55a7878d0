/*
 * Appends one line of timing for each picture, measured from BeginPicture to EndPicture, which
 * must be called in that order.
 */
#include "engine/window/FrameLog.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {

FrameLog::FrameLog(const std::string& path) {
    if (path.empty()) return;
    file.open(path, std::ios::trunc);
    if (!file) log::Warning("Cannot write the frame log to " + path);
    file << "# seconds since the start, logic frames run, milliseconds spent, scene loaded\n";
}

void FrameLog::BeginPicture() { pictureStart = Clock::now(); }

void FrameLog::EndPicture(int logicFrames, const std::string& loadedScene) {
    if (!IsOn()) return;
    using Seconds = std::chrono::duration<double>;
    // Read before the line is formatted, so the cost of writing it is not counted.
    const Clock::time_point now = Clock::now();
    // A picture begun 2.5 s after the start, with 2 logic frames in 12.34 ms, gives "2.500 2
    // 12.3".
    file << fmt::format("{:.3f} {} {:.1f}{}{}\n", Seconds(pictureStart - start).count(), logicFrames,
                        Seconds(now - pictureStart).count() * 1000, loadedScene.empty() ? "" : " ", loadedScene);
    file.flush();
}

}  // namespace engine
