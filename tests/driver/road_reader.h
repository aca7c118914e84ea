// The autopilot's eyes and judgement: it reads the road as a player would, and says where to ride and how fast.
#pragma once

namespace game {
class CoreManager;
}

namespace driver {

struct Course {
    int Steer = 0;    ///< -1 for one lane to the left, 1 to the right.
    float Speed = 0;  ///< The most that is safe or wanted now; 0 is to stop and stay.
};

/// Keeps clear of what crashes, stops at red lights, and makes for passengers and their exits.
Course PlotCourse(const game::CoreManager& match);

}  // namespace driver
