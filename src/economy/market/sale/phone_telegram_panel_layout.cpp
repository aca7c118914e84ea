/*
 * Builds the chat's hidden canvas with the phone, two sets of answer buttons, the price dialog and
 * the signature, and passes them to the PhoneTelegramPanel that connects them. The panel sits on
 * the canvas itself, so deactivating its node hides them all.
 */
#include "economy/market/sale/phone_telegram_panel.h"
#include "economy/market/sale/signature.h"
#include "economy/market/sale/telegram_buttons.h"
#include "economy/market/sale/telegram_phone_object.h"
#include "foundation/text/texts.h"
#include "foundation/ui/widgets/number_chooser.h"

namespace game {

PhoneTelegramPanel& BuildPhoneTelegramPanel(Node& parent) {
    using theme::Role;
    Node& canvas = AddCanvas(parent, "SaleChat", theme::order::kScenePage + 10);
    canvas.SetActive(false);
    engine::AddEntrance(theme::AddBackdrop(canvas, 0.72f));

    // Buttons are reported by position, so their order must match the enums Question and Ok.
    // Swapping the first two answers, for instance, would make the accept button open the price
    // dialog.
    return canvas.Add<PhoneTelegramPanel>(PhoneTelegramPanel::Parts{
        .MyPhoneObject = BuildTelegramPhoneObject(canvas),
        .MyQuestionButtons =
            AddTelegramButtons(canvas, "Answers",
                               {{"AcceptOffer", Text("market.chat.accept"), "check", Role::Main},
                                {"CounterOffer", Text("market.chat.haggle"), "scale-balance", Role::Second},
                                {"RefuseOffer", Text("market.chat.refuse"), "close", Role::Danger}}),
        .OkButtons = AddTelegramButtons(canvas, "Agreed",
                                        {{"SignDeed", Text("market.chat.sign"), "pen", Role::Main},
                                         {"SignLater", Text("market.chat.later"), "clock", Role::Quiet}}),
        .MyChoone = BuildPriceDialog(canvas),
        .MySignature = BuildSignature(canvas)});
}

}  // namespace game
