#pragma once

#include <optional>
#include <vector>

#include "art/people/figure.h"
#include "foundation/vocabulary.h"

namespace game {

class GamePlayHUD;
class Passenger;
class WorldToScreen;

/// A parcel on the ground.
struct ShipmentObject {
    Node& Object;
    Node& UpTransform;  ///< Its badge, where the arrow points.
};

/// The rider on foot. He walks across the road behind the bike, watched by a camera that turns and zooms after him, and
/// fetches a passenger's parcel from the far kerb. Showing its node, the match's `DriverCamera`, stands him by the
/// bike.
class DriverController : public Component, public Singleton<DriverController> {
public:
    enum class ShipmentState { Off, OnGround, OnPlayerHand, InCab };

    struct Parts {
        Node& MyTransform;  ///< Moves along x.
        Camera& MyCamera;
        std::vector<ShipmentObject> MyShipmentObjecs;  ///< One for each kind of parcel.
        WorldToScreen& MyUIeffector;
    };

    DriverController(Parts parts, GamePlayHUD& hud);

    /// Makes the figure of the match's rider, once. Works while hidden.
    void Init();
    /// Lays the passenger's parcel at the kerb that is further from them. Ignored unless the rider is on foot.
    void MakeShipmentOnGround(Passenger& passenger);
    void DriverBackInCarWithoutShipment();

    ShipmentState CurrentShipment() const { return shipment_; }
    /// In the world.
    float RiderX() const { return parts_.MyTransform.Position().x; }

    bool left = false;  ///< That arrow is held.
    bool right = false;
    float RatioSystemMove = 1.8f;  ///< How much faster than its clips the figure moves.
    float MoveSpeed = 1.5f;
    float DistanceToCarCameraZoom = 1.3f;  ///< Within this of the bike he can get on, or hand the parcel over.

private:
    void OnEnable() override;
    void Update() override;

    void Walk();
    void AimCamera(float share);
    void ReachForShipment();
    void DriverPickedUpFinish();
    void SetShipment(ShipmentState state);
    const ShipmentObject& Parcel() const { return parts_.MyShipmentObjecs[currentShipmentObejct_]; }

    Parts parts_;
    GamePlayHUD& hud_;
    std::optional<art::Figure> figure_;
    std::vector<Node*> loads_;  ///< Each kind of parcel, in his hands.
    ShipmentState shipment_ = ShipmentState::Off;
    std::size_t currentShipmentObejct_ = 0;
    bool pickingUp_ = false;
};

/// Hidden at first. It becomes the `DriverCamera` of `CoreManager`, which must exist, as must the displays.
DriverController& BuildDriverController(Node& root);

}  // namespace game
