// A prototype with no goal: cars drive along stacked lanes, and a quick swipe up or down near one moves it to the next
// lane and turns it round. Lanes lie along x, one above the other in z.
#pragma once

#include <optional>
#include <vector>

#include "foundation/vocabulary.h"

namespace game {

class UiObject;
struct SM_LineManager;

class SM_Car : public Component {
public:
    enum class GoingDirect { RighToLeft, ChangeLine, LeftToRight };

    /// Stands on lane `line` of `lines`, which must outlive it.
    SM_Car(const SM_LineManager& lines, int line, float speed);

    /// Ignored during a change, and where there is no such lane.
    void ChangeLineUp() { ChangeLine(+1); }
    void ChangeLineDown() { ChangeLine(-1); }

    GoingDirect CurrentDirect;
    int CurrentLine;
    float Speed;
    float TimeChangeLine = 0.45f;
    Vec3 RightDirectionEuler{0, 90, 0};  ///< Its facing on a `RighToLeft` lane,
    Vec3 LeftDirectionEuler{0, -90, 0};  ///< and on a `LeftToRight` one.

private:
    void Update() override;
    void ChangeLine(int step);
    Vec3 FacingOn(int line) const;

    const SM_LineManager& lines_;
    int targetLine_ = 0;
    float elapsed_ = 0;
    engine::Pose start_;
    engine::Pose end_;
};

struct SM_LineManager {
    struct Line {
        float Z;
        SM_Car::GoingDirect Direction;
    };
    std::vector<Line> Lines;  ///< From the bottom up.
};

class SM_Core : public Component, public Singleton<SM_Core> {
public:
    SM_Core(Camera& camera, SM_LineManager lines) : MyLineManager(std::move(lines)), camera_(camera) {}

    /// Sends the car nearest to `point` a lane up or down, if one is near enough.
    void Swape(Vec3 point, bool up);
    /// Sends every car a lane up or down: the arrow keys, which work in every build.
    void ChangeEveryLine(bool up);

    const SM_LineManager MyLineManager;
    std::vector<SM_Car*> MyCars;
    float MaxDistanceSwape = 3.5f;

private:
    void Start() override;

    Camera& camera_;
};

/// Turns quick strokes on the ground into swipes.
class SM_TouchPad : public Component {
public:
    SM_TouchPad(UiObject& ground, SM_Core& core);

    float TimeOver = 0.5f;          ///< Seconds that a swipe may take.
    float ScreenRatioSwape = 1.2f;  ///< The distance in the world that makes one.

private:
    struct Press {
        int Index;
        double When;
        Vec3 Where;
    };

    void OnHold(Vec3 point, int index);

    SM_Core& core_;
    std::optional<Press> press_;
};

SM_Core& BuildLaneSwap(Node& root);

}  // namespace game
