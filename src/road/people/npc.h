// The stock of figures that passengers and pedestrians borrow their looks from.
#pragma once

#include <optional>
#include <vector>

#include "art/people/figure.h"
#include "foundation/data/road_kinds.h"
#include "road/people/passenger_voices.h"

namespace game {

/// One figure, on the figure's root. It is taken for as long as it is shown.
class Npc : public Component {
public:
    Npc(const art::Figure& figure, PassengerType type, const std::string& speaker);

    bool IsActive() const { return GetNode().IsActive(); }
    /// Shows it at a place in the world.
    void Active(Vec3 position);
    /// Hangs it on `parent` where it stands, upright and facing +z.
    void SetParent(Node& parent);
    /// Hides it and gives it back to the stock.
    void Deactive();

    /// Turns it to look along the ground towards `point`.
    void Face(Vec3 point);
    /// Walks there by itself, free of any parent, and stays.
    void StrollTo(Vec3 point);

    const art::Figure Figure;
    const PassengerType MyType;
    const PassengerVoices MyVoices;

private:
    void Update() override;

    Node& stock_;
    std::optional<Vec3> goal_;
};

class NpcManager : public Component, public Singleton<NpcManager> {
public:
    /// Makes `count` ordinary figures, of each kind in turn, and one of each VIP.
    explicit NpcManager(int count);

    /// A hidden figure, at random; an ordinary one when all VIPs are out. Only when none at all is left is a shown one
    /// given.
    Npc& GetFree(bool isVip);

    Npc* Pillion = nullptr;  ///< The one who sits behind the rider.

private:
    std::vector<Npc*> npcs_;
    std::vector<Npc*> vipNpcs_;
};

}  // namespace game
