#pragma once

#include "engine/core/GameObject.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// Adds up the time spent in the game and the days in a row on which it was opened, and reports their milestones.
/// The first one is kept across scene loads.
class TimeEventController : public Component {
public:
    static TimeEventController* Instance();

    std::vector<int> trackTimeList = {5, 10, 15, 20, 30, 40};  ///< Minutes.
    std::vector<int> trackConsecutiveDayList = {2, 3, 4, 5, 6, 7};

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void CountLoginDay() const;
    void ReportTimeSpent() const;

    double startTime = 0;
    int lastSentTime = 0;  ///< The second of the session up to which the stored total counts.
    bool hasStarted = false;
};

}  // namespace vorrkal
