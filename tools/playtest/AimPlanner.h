#pragma once

namespace vorrkal::playtest {

/// The aim, in degrees to the right, that looks best to someone who follows the aim line and its bounces by eye:
/// through gates, boxes and coins, into a crowd of waiting balls, and clear of hazards.
float BestAim();

}  // namespace vorrkal::playtest
