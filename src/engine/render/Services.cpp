/*
 * Looks up the shared passes, settings and screen as services of the application, so all callers
 * reach the same objects.
 */
#include "engine/core/Application.h"
#include "engine/render/RenderPasses.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"

namespace engine {

RenderPasses& RenderPasses::Instance() { return App().Service<RenderPasses>(); }
RenderSettings& RenderSettings::Instance() { return App().Service<RenderSettings>(); }
Screen& Screen::Instance() { return App().Service<Screen>(); }

}  // namespace engine
