#pragma once

namespace engine::detail {

/// Where X shows the window, Xlib would end the program on an error from the display, before it could save. An error,
/// as from a window destroyed from outside, is noted instead. A closed connection, as when the window's program is
/// killed from outside, still ends the program once Xlib notices, but `beforeTheEnd` runs first; it must draw nothing.
/// Call before SDL opens the display.
void CatchDisplayErrors(void (*beforeTheEnd)());

/// Whether the display has reported an error or a closed connection since.
bool IsDisplayLost();

}  // namespace engine::detail
