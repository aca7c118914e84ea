#pragma once

#include <vector>

#include "foundation/data/catalogue.h"
#include "foundation/vocabulary.h"

namespace game {

/// The catalogue, the player's choices from it, and the day's second-hand offers. It lasts for the whole run.
/// Every choice is a valid position in its list, whatever is stored.
class DataBase : public Component, public Singleton<DataBase>, public Catalogue {
public:
    DataBase();

    /// The club's match, passengers and rider are open to every player.
    static constexpr bool IsVip = true;

    int CurrentDriverId() const;
    void SetCurrentDriverId(int index);
    int CurrentHornSelected() const;
    void SetCurrentHornSelected(int index);
    int CurrentRepairMan() const;
    void SetCurrentRepairMan(int index);
    int CurrentMusicSelected = 0;  ///< Not stored.

    /// The present buyer of the advertised bike.
    int ActiveCustomerPhotoNumber() const;
    int ActiveCustomerNameNumber() const;
    void SetActiveCustomer(int index);

    /// The chosen level of a kind.
    int GetDecorationCurrentNumber(DecorationsType kind) const;
    void SetDecorationCurrentNumber(DecorationsType kind, int level);
    /// How many better levels remain.
    int GetDistanceDecorationCurrentNumber(DecorationsType kind) const;
    /// The factor on fares: 1 and the `Ratio` of every decoration that was bought.
    float GetDecorationsRatio() const;

    /// Today's newspaper offers, each with its own `Name` and `Price`. Empty until the first stock is made.
    std::vector<CarItem> SecondHandCars;
    /// After `SecondHandCars` was replaced by a new stock.
    Event<> OnSecondHandCarsRenewed;

    /// Has the stock renewed a second from now, if it is not today's or not whole.
    void CheckTimeForRefreshRozname();
    void MakeSecondCars();

private:
    void Awake() override;
    void Update() override;

    void LoadSecondHandCars();
    CarItem MakeOffer(int slot);
};

}  // namespace game
