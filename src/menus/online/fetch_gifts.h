// The phone of a menu, with gift codes: built once in each menu scene that has a phone.
//
//     FetchGifts& gifts = BuildPhone(pages);
//     firstPage.OnMobileClick.Subscribe(gifts, &FetchGifts::Activate);
//     FetchGifts::OnCollected().Subscribe(menu, &Menu::FetchGifts_OnCollected);
#pragma once

#include <vector>

#include "foundation/vocabulary.h"
#include "menus/online/gifts_window.h"

namespace game::QuorrGames {

class Phone;

/// Passes each collected gift on to the open menu.
class FetchGifts : public Component, public Singleton<FetchGifts> {
public:
    /// Hides the phone.
    FetchGifts(Phone& phone, GiftSection& section);

    /// Category and item of every gift collected, from whichever scene. A menu grants it; since the subscription ends
    /// with the menu, each gift is granted once however often the menus were entered.
    static Event<int, int>& OnCollected();

    /// How the gifts of both menus look.
    static const std::vector<RewardCategory>& Categories();

    /// Opens the phone.
    void Activate();

    Phone& phone;
};

/// The phone over everything of the scene but the dialogs, hidden.
FetchGifts& BuildPhone(Node& parent);

}  // namespace game::QuorrGames
