#include "fakes.h"

#include <algorithm>

#include "art/people/riding.h"
#include "road/road.h"

namespace test {

using namespace game;

FakeBike::FakeBike(LineManager& lines)
    : Body(AddStandingBox(GetNode(), {0.7f, 1.6f, 2}, layer::kPlayer, tag::kPlayer)),
      Model(art::BuildBike(GetNode(), CarType::Honda)),
      lines_(lines) {
    Body.Senses = true;
    GetNode().SetZ(kBikeStartZ);
    MoveToLane(0);
}

void FakeBike::MoveToLane(int lane) {
    lines_.CurrentLine = lane;
    GetNode().SetX(lines_.X(lane));
}

// Counted from the starting point, so a new bike has covered 0.
float FakeBike::TotalDistance() const { return Z() - kBikeStartZ; }

void FakeBike::DontUseMeForPassenger(Passenger& passenger) {
    // Another passenger may have been detected since; that one must stay.
    if (Detected == &passenger) Detected = nullptr;
}

bool FakeBike::SeatPassenger(const art::Figure& figure) {
    art::SeatPillion(figure, Model);
    return true;
}

bool FakeBike::ThisPassengerIsInCar(const Passenger& passenger) const {
    return std::ranges::count(OnBoard, &passenger);
}

FakeMatch::FakeMatch(EnvironmentAdmin& road) : road_(road) {
    road.OnEnterSectonsEvent.Subscribe(*this, [this](const SectionRef& section, SectionType) { section_ = section; });
    road.OnExitSectionsEvent.Subscribe(*this, [this] { section_ = nullptr; });
}

void FakeMatch::PlayerAbused(Abuse abuse) {
    // Noted before the event goes out, so listeners already find it in the list.
    Abuses.push_back(abuse);
    OnPlayerAbusedPoliceEvent.Raise(abuse);
}

void FakeMatch::Update() {
    if (State == GameState::Play) road_.UpdatePlayerPosition(PlayerBike().MyZ(), PlayerBike().Z());
}

void FakeMatch::GoTo(bool metro) {
    IsInOtherSide = metro;
    // Adds 1 on the way up and 0 on the way down.
    Ascents += !metro;
    PlayerBike().CarTransform().SetY(metro ? -kMetroDepth : 0);
    // Objects of the level that was left must not stay around the bike on the new one.
    road_.DeleteForwardEO(50);
    road_.DeleteAroundEnvironmentObject(PlayerBike().Z(), 100);
}

}  // namespace test
