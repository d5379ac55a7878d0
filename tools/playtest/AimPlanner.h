#pragma once

namespace vorrkal::playtest {

/// The aim, in degrees to the right, that looks best to someone who follows the aim line and its bounces by eye.
float BestAim();

}  // namespace vorrkal::playtest
