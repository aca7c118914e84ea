#include "economy/coins/coin_board.h"
#include "foundation/ui/theme/parts.h"

namespace game {
namespace {

using engine::Clip;
using engine::Ease;

Animator& AddHoppingCoin(Node& board) {
    Node& coin = AddPicture(board, "Coin", At(anchor::kRight, {-34, 0}, {70, 70}), theme::kCoinPicture).GetNode();
    auto& animator = coin.Add<Animator>();
    animator.Unscaled = true;
    animator.AddState("Rest");
    animator.AddState(
        "Hop", Clip::Once(0.45f).Stretch(
                   coin, {{0, Vec3(1)}, {0.12f, {0.15f, 1.25f, 1}}, {0.26f, {1.25f, 1.25f, 1}}, {0.45f, Vec3(1)}}));
    animator.AddTransition(Animator::kAnyState, "Hop").OnTrigger("Hop");
    return animator;
}

/// Just below the board, clear of whatever a scene puts under it. A gain and a loss that are up together lie side by
/// side, the loss to the right.
CoinBoardPlusNumber& AddPopUp(Node& board, bool loss) {
    constexpr float kSeconds = 1.4f;
    const Vec3 start{loss ? 76.f : -44.f, -50, 0};
    Label& text = theme::AddText(board, "PopUp", At(start, {200, 56}), {}, theme::Sized(theme::kOverScene, 38));
    Node& node = text.GetNode();
    node.SetActive(false);

    auto& animator = node.Add<Animator>();
    animator.Unscaled = true;
    animator.AddState("Float", Clip::Once(kSeconds)
                                   .Scale(node, {{0, 0.4f}, {0.25f, 1, Ease::Overshoot}})
                                   .Move(node, {{0, start}, {kSeconds, start + Vec3(0, -14, 0), Ease::Out}})
                                   .Fade(node, {{0, 1}, {kSeconds - 0.35f, 1}, {kSeconds, 0}})
                                   .Event(kSeconds, [&node] { node.SetActive(false); }));
    return node.Add<CoinBoardPlusNumber>(text, animator);
}

}  // namespace

CoinBoard& BuildCoinBoard(Node& canvas, std::string name, bool gamePlayBoard, std::function<void()> onMore) {
    constexpr Vec2 kMargin{16, 14};
    Node& board = AddRect(canvas, std::move(name), Inside(anchor::kTopLeft, kMargin, {kCoinBoardRoom.x - 24, 72}));
    // The two boards may lie over one another, so the pill is opaque.
    AddImage(board, "Pill", Fill(4, 7, 10, 7),
             {.Tint = theme::kNavy,
              .BottomTint = theme::kDeep,
              .Radius = theme::kRound,
              .Edge = 3,
              .EdgeColor = Rgb(0xE0A010)});
    Label& amount = theme::AddText(board, "Amount", Fill(onMore ? 70 : 24, 10, 68, 10), {},
                                   {.Size = 34, .Ink = theme::kYellow, .MinSize = 18});

    CoinBoard::Parts parts{engine::AddShowMotion(board, {.SlideFrom = {0, 90}}), AddHoppingCoin(board), amount,
                           AddPopUp(board, false), AddPopUp(board, true)};
    auto& counter = board.Add<CoinBoard>(std::move(parts), gamePlayBoard);

    if (onMore) {
        theme::AddRoundButton(board, "MoreCoins", Inside(anchor::kLeft, {-2, 0}, {72, 72}), "coins/plus")
            .OnClick.Subscribe(counter, std::move(onMore));
    }
    return counter;
}

}  // namespace game
