#include "economy/coins/coin_board.h"
#include "foundation/ui/theme/parts.h"

namespace game {
namespace {

using engine::Clip;
using engine::Ease;

/// The coin's centre, from the board's right end.
constexpr float kCoinX = -34;

Animator& AddHoppingCoin(Node& board) {
    Node& coin = AddPicture(board, "Coin", At(anchor::kRight, {kCoinX, 0}, {70, 70}), theme::kCoinPicture).GetNode();
    auto& animator = coin.Add<Animator>();
    animator.Unscaled = true;
    animator.AddState("Rest");
    animator.AddState(
        "Hop", Clip::Once(0.45f).Stretch(
                   coin, {{0, Vec3(1)}, {0.12f, {0.15f, 1.25f, 1}}, {0.26f, {1.25f, 1.25f, 1}}, {0.45f, Vec3(1)}}));
    animator.AddTransition(Animator::kAnyState, "Hop").OnTrigger("Hop");
    return animator;
}

/// Pop-ups that can be up at once, enough for the coins of a quick row on the road.
constexpr int kPopUps = 3;
/// The board's gold, around its pill and each pop-up's chip.
constexpr Color kGoldEdge = Rgb(0xE0A010);

/// Chips one under the other below the coin, the first nearest to it. A step is a chip and its drift, so those that are
/// up together never touch; on its chip a pop-up reads over a busy page as well as over the street. They keep right of
/// the buttons that menus put down the left edge.
CoinBoardPlusNumber& AddPopUp(Node& board, int index) {
    constexpr float kSeconds = 1.4f, kHeight = 44, kDrift = 8, kStep = kHeight + kDrift + 4, kFirst = -38 - kHeight / 2;
    const Vec3 start{kCoinX, kFirst - kStep * static_cast<float>(index), 0};
    Node& node = AddImage(board, "PopUp", At(anchor::kRight, start, {kHeight, kHeight}),
                          {.Tint = theme::kNavy, .Radius = theme::kRound, .Edge = 2, .EdgeColor = kGoldEdge})
                     .GetNode();
    Label& text =
        theme::AddText(node, "Number", Fill(kHeight / 2, 0, kHeight / 2, 0), {}, theme::Sized(theme::kOverScene, 32));
    node.SetActive(false);

    auto& animator = node.Add<Animator>();
    animator.Unscaled = true;
    animator.AddState("Float", Clip::Once(kSeconds)
                                   .Scale(node, {{0, 0.4f}, {0.25f, 1, Ease::Overshoot}})
                                   .Move(node, {{0, start}, {kSeconds, start - Vec3(0, kDrift, 0), Ease::Out}})
                                   .Fade(node, {{0, 1}, {kSeconds - 0.35f, 1}, {kSeconds, 0}})
                                   .Event(kSeconds, [&node] { node.SetActive(false); }));
    return node.Add<CoinBoardPlusNumber>(text, animator);
}

}  // namespace

CoinBoard& BuildCoinBoard(Node& canvas, std::string name, bool gamePlayBoard, std::function<void()> onMore) {
    constexpr Vec2 kMargin{16, 14};
    Node& board = AddRect(canvas, std::move(name), Inside(anchor::kTopLeft, kMargin, {kCoinBoardRoom.x - 24, 72}));
    // The two boards may lie over one another, so the pill is opaque.
    AddImage(
        board, "Pill", Fill(4, 7, 10, 7),
        {.Tint = theme::kNavy, .BottomTint = theme::kDeep, .Radius = theme::kRound, .Edge = 3, .EdgeColor = kGoldEdge});
    Label& amount = theme::AddText(board, "Amount", Fill(onMore ? 70 : 24, 10, 68, 10), {},
                                   {.Size = 34, .Ink = theme::kYellow, .MinSize = 18});

    CoinBoard::Parts parts{engine::AddShowMotion(board, {.SlideFrom = {0, 90}}), AddHoppingCoin(board), amount, {}};
    for (int i = 0; i < kPopUps; ++i) parts.PopUps.push_back(&AddPopUp(board, i));
    auto& counter = board.Add<CoinBoard>(std::move(parts), gamePlayBoard);

    if (onMore) {
        theme::AddRoundButton(board, "MoreCoins", Inside(anchor::kLeft, {-2, 0}, {72, 72}), "coins/plus")
            .OnClick.Subscribe(counter, std::move(onMore));
    }
    return counter;
}

}  // namespace game
