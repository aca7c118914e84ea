/*
 * Builds the page that presents one other game, with a large poster, a download button and a way
 * back. The controller sits on the page and the product on the canvas above it, so the product can
 * hide the page without switching itself off.
 */
#include "foundation/text/texts.h"
#include "menus/back_key.h"
#include "menus/online/promote_system.h"
#include "menus/online/quorr_games_product.h"

namespace game::QuorrGames {

QuorrGamesProduct& BuildQuorrGamesProduct(Node& lasting) {
    Node& canvas = AddCanvas(lasting, "Other games", theme::order::kItemPage);
    Node& page = AddRect(canvas, "OtherGames");
    theme::AddWallpaper(page);
    engine::AddEntrance(page, {.SlideFrom = {0, -60}});

    Node& frame = theme::AddPaper(page, "Poster", Fill(150, 40, 150, 150));
    Image& poster = AddImage(frame, "Picture", Fill(12), {.Fit = engine::PictureFit::Contain, .Radius = 16});
    theme::PushButton& download = theme::AddButton(page, "Download", Inside(anchor::kBottom, {0, 36}, {340, 90}),
                                                   Text("online.other_games.download"), "download");
    download.Caption().Foreign = true;
    theme::PushButton& back = theme::AddRoundButton(
        page, "GoBack", Inside(anchor::kTopRight, {28, 18}, theme::kRoundSize), "arrow-right-bold");

    // The button goes in as a node, because the controller hides it whole for a game that is not
    // available.
    auto& controller = page.Add<OtherGamesSceneController>(
        OtherGamesSceneController::Parts{poster, download.GetNode(), download.Caption()});
    download.OnClick.Subscribe(controller, &OtherGamesSceneController::DownloadButton_Click);
    back.OnClick.Subscribe(controller, &OtherGamesSceneController::GoBackButton_Click);
    // The same handler as the round button's, so leaving by the key also runs the callback given
    // to `ShowProduct`.
    page.Add<BackKey>([&controller] { controller.GoBackButton_Click(); });
    return canvas.Add<QuorrGamesProduct>(
        controller, QuorrGamesProduct::Settings{.isDebugEnabled = true,
                                                .bundleID = PelkoPT::PromotionSettings::Instance().BundleID});
}

}  // namespace game::QuorrGames
