/*
 * Builds the game-over page once, hidden, and refills the same nodes for each showing. ShowFigures
 * has to come first: it starts both counters and hides the cards and the optional buttons, which
 * ShowOffer, ShowHighScore and ShowFreeCoin then bring back. All four end in Arrange, which reads
 * what is active to choose the panel's width and to share out the button row.
 */
#include "progression/results/results_view.h"

#include "art/pictures.h"
#include "engine/audio/audio.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/store_offer.h"
#include "foundation/text/math_helper.h"
#include "foundation/text/texts.h"
#include "foundation/ui/widgets/celebration.h"
#include "progression/results/game_over.h"

namespace game {
namespace {

using namespace theme;

// The wide panel has room for a card beside the figures, 392 + 640 = 1032 of 1120; the narrow one
// holds the figures alone, 640 of 704.
constexpr Vec2 kWidePanel{1120, 560};
constexpr Vec2 kNarrowPanel{704, 560};
constexpr Vec2 kFiguresSize{640, 366};
constexpr Vec2 kCardSize{392, 360};
constexpr float kButtonGap = 16;

// When each part of the show begins, in seconds from the opening.
constexpr float kScoreDelay = 0.25f;
constexpr float kCoinsDelay = 0.7f;
constexpr float kStampDelay = 1.9f;

// Rounds before the commas go in, so 1234.6 reads as 1,235.
std::string Whole(double number) { return MathHelper::GetStringWithComma(engine::RoundToInt(number)); }
std::string WithDecimal(double number) { return fmt::format("{:.1f}", number); }

PushButton& AddRowButton(Node& body, std::string name, std::string_view key, const std::string& icon, Role role) {
    return AddButton(body, std::move(name), At({0, 0}, kButtonSize), Text(key), icon, role);
}

}  // namespace

// The buttons are references and so must be made in the initialiser list; the constructor's body
// then fills the pointers, Offer among them. Both cards stand in the same top left corner, so
// showing the two at once would lay one over the other.
ResultsView::ResultsView(const Page& page)
    : Restart(AddRowButton(page.Body, "ResultsRestart", "results.again", "replay", Role::Main)),
      Store(AddRowButton(page.Body, "ResultsStore", "results.store", "store", Role::Second)),
      Menu(AddRowButton(page.Body, "ResultsMenu", "results.menu", "home", Role::Quiet)),
      FreeCoin(AddRowButton(page.Body, "FreeCoin", "results.freeCoin", kCoinPicture, Role::Success)),
      panel_(page.Panel.Get<Rect>()) {
    Restart.WithKey(engine::Key::Enter);
    const Place cardPlace = Inside(anchor::kTopLeft, {0, 0}, kCardSize);
    AddOfferCard(AddPaper(page.Body, "OfferCard", cardPlace));
    AddFigures(AddRect(page.Body, "Figures", Inside(anchor::kTopRight, {0, 0}, kFiguresSize)));
    AddRecordCard(AddWell(page.Body, "RecordCard", Inside(anchor::kTopLeft, {0, 0}, {kCardSize.x, kFiguresSize.y})));
}

void ResultsView::AddFigures(Node& column) {
    rider_ = &AddPortrait(column, "Rider", Inside(anchor::kTopRight, {0, 0}, {108, 108}), kStarPicture);
    Node& bubble = AddBubble(column, "Bubble", Inside(anchor::kTopLeft, {0, 10}, {500, 84}), anchor::kRight);
    remark_ = &AddText(bubble, "Remark", Fill(20, 4, 20, 4), {}, Inked(Sized(kParagraph, 26), kNavy));

    Node& scoreRow = AddWell(column, "Score", TopBand(92, 120));
    scoreIcon_ = &AddIcon(scoreRow, "Icon", Inside(anchor::kRight, {38, 0}, {64, 64}), "road-variant", kTeal);
    scoreCaption_ = &AddText(scoreRow, "Caption", Inside(anchor::kRight, {140, 0}, {210, 60}), {}, Right(kBody));
    score_ = &AddText(scoreRow, "Value", Inside(anchor::kLeft, {24, 0}, {260, 80}), {}, Sized(kTitle, 52));
    // The counter sits on the label's own node, where ShowFigures looks it up to start it.
    score_->GetNode().Add<CountUp>();

    Node& coinRow =
        AddImage(column, "Coins", BottomBand(142),
                 {.Tint = kDeep, .BottomTint = Rgb(0x3A3A2A), .Radius = 20, .Edge = 3, .EdgeColor = kYellow})
            .GetNode();
    AddRays(coinRow, Inside(anchor::kRight, {2, 0}, {136, 136}));
    AddPicture(coinRow, "Pile", Inside(anchor::kRight, {16, 0}, {108, 108}), kCoinPilePicture);
    AddText(coinRow, "Caption", Inside(anchor::kRight, {140, 0}, {190, 60}), Text("results.coins"), Right(kBody));
    coins_ = &AddText(coinRow, "Value", Inside(anchor::kLeft, {14, 0}, {280, 120}), {}, Sized(kShout, 72));
    Confetti& shower = AddConfetti(coinRow, {-166, 0}, kCoinPicture);
    // The burst and its sound wait for the count to land, so their moment follows the counter and
    // needs no delay of its own.
    coins_->GetNode().Add<CountUp>().OnLanded.Subscribe(shower, [&shower] {
        shower.Burst(22, 300);
        engine::PlaySound("effects/coin_pour");
    });
}

void ResultsView::AddOfferCard(Node& card) {
    offerCard_ = &card;
    Node& stage = AddImage(card, "Stage", TopBand(168, 12, 12),
                           {.Tint = Rgb(0x7FE0D6), .BottomTint = Rgb(0x1FA396), .Radius = 14})
                      .GetNode();
    // The rays measure 400 by 400 and the stage is only 168 high, so without the mask they would
    // spill over the rest of the card.
    stage.Get<Rect>().Masks = true;
    AddRays(stage, At({0, 0}, {400, 400}), kCream);
    offerPicture_ = &AddPicture(stage, "Item", Fill(20, 6, 20, 22), kStarPicture);
    engine::AddBob(offerPicture_->GetNode(), {0, -5, 0}, 2);

    offerTitle_ = &AddBadge(card, "Title", At(anchor::kTop, {0, -174}, {310, 42}), {}, Role::Quiet);
    offerDescription_ = &AddText(card, "Description", TopBand(70, 198, 12), {}, Inked(Sized(kBody, 23), kNavy));

    Offer = &AddButton(card, "ResultsOffer", Inside(anchor::kBottomRight, {14, 14}, {232, 74}), {}, kCoinPicture,
                       Role::Success);
    oldPrice_ =
        &AddText(card, "OldPrice", Inside(anchor::kBottomLeft, {14, 28}, {124, 46}), {}, Inked(kBody, Rgb(0x5C4E34)));
    // The strike is a child of the old price, so hiding the price when there is no reduction hides
    // the line too.
    AddImage(oldPrice_->GetNode(), "Strike", At({0, 0}, {96, 2.5f}), {.Tint = kRed.WithAlpha(0.8f)})
        .GetNode()
        .SetLocalEuler({0, 0, -20});

    offerBadge_ = &AddBadge(card, "Discount", At(anchor::kTopLeft, {46, -34}, {112, 62}), {});
    offerBadge_->GetNode().SetLocalEuler({0, 0, 14});
    AddStampMotion(offerBadge_->GetNode(), kStampDelay, [] { engine::PlaySound("effects/stamp"); });
}

void ResultsView::AddRecordCard(Node& card) {
    recordCard_ = &card;
    AddRays(card, At({0, 64}, {230, 230}));
    AddPicture(card, "Trophy", At({0, 64}, {180, 180}), "progression/trophy");
    AddText(card, "Caption", At({0, -70}, {340, 44}), Text("results.best"), Inked(kBody, kMist));
    highScore_ = &AddText(card, "HighScore", At({0, -128}, {340, 76}), {}, Sized(kNumber, 54));

    newRecord_ = &AddBadge(card, "NewRecord", At({0, 0}, {270, 60}), Text("results.record")).GetNode();
    newRecord_->SetLocalEuler({0, 0, 9});
    Confetti& confetti = AddConfetti(card, {0, 20});
    // The confetti is a component in the same card, so the reference that the callback keeps lasts
    // as long as the card does.
    AddStampMotion(*newRecord_, kStampDelay, [&confetti] {
        confetti.Burst();
        engine::PlaySound("effects/reward");
    });
}

void ResultsView::ShowFigures(int coins, float score, ScoreKind kind, const std::string& remarks) {
    const MainManager& game = MainManager::Instance();
    rider_->SetPicture(game.IsPoliceGame ? art::PatrolRiderPortrait()
                                         : art::RiderPortrait(game.CurrentMacth.RagdollDriver));
    // The remark is only for show, so it draws no number from the run's random source.
    const std::vector<std::string> lines = TextList(remarks);
    remark_->SetText(lines[static_cast<std::size_t>(Time().StepCount()) % lines.size()]);

    const bool isDistance = kind == ScoreKind::Distance;
    scoreIcon_->SetPicture(isDistance ? "icons/road-variant" : "icons/target");
    scoreCaption_->SetText(Text(isDistance ? "results.distance" : "results.arrests"));
    // A distance keeps one decimal, while arrests are counted whole.
    score_->GetNode().Get<CountUp>().Play(score, isDistance ? WithDecimal : Whole, kScoreDelay);
    coins_->GetNode().Get<CountUp>().Play(coins, Whole, kCoinsDelay);

    // The page is reused, so whatever the last showing brought up has to go before the row is laid
    // out. Restart and Menu are left alone and stay in the row.
    for (Node* part : {offerCard_, recordCard_, &Store.GetNode(), &FreeCoin.GetNode()}) part->SetActive(false);
    Arrange();
}

void ResultsView::ShowOffer(const OfferMaker::OfferClass& offer) {
    Store.GetNode().SetActive(true);
    if (const StoreItem* item = offer.Item()) {
        // An item without offer titles of its own is offered under its plain name, so the list has
        // at least one entry for the pick and for front().
        const std::vector<std::string> titles =
            item->OfferTitle.empty() ? std::vector{item->FarsiName} : item->OfferTitle;
        // Rounding matters because the share is a float: 0.15 times 100 may come out slightly off
        // 15, and cutting it off could show 14. A result of 0 means that the item is shown at its
        // full price.
        const int percent = engine::RoundToInt(offer.OfferValue * 100);
        const bool isReduced = percent != 0;
        offerPicture_->SetPicture(item->OfferSprite.empty() ? item->DefultSprite : item->OfferSprite);
        // The badge takes any of the titles at random, but the description below uses the first
        // one, so the two may differ. Unlike the rider's remark, this does draw from Random().
        offerTitle_->SetText(Random().Pick(titles));
        offerDescription_->SetText(Text("results.offer", titles.front(), percent));
        offerBadge_->SetText(std::to_string(percent) + "%");
        offerBadge_->GetNode().SetActive(isReduced);
        oldPrice_->SetText(Whole(item->Price));
        oldPrice_->GetNode().SetActive(isReduced);

        // The price comes from the same StoreOffer type that carries a reduction elsewhere, and is
        // not worked out from the rounded percentage.
        const int price = StoreOffer{.PriceObjectOffer = offer.OfferValue}.Reduced(item->Price);
        Offer->SetText(isReduced ? Whole(price) : Text("results.look"));
        Offer->SetIcon(isReduced ? kCoinPicture : "eye");
        // With the old price hidden the button moves to the middle of the card; otherwise it keeps
        // to the right and leaves the left corner to that price. Both places are set each time
        // because the last showing may have used the other.
        Offer->GetNode().Get<Rect>().SetPlace(isReduced ? Inside(anchor::kBottomRight, {14, 14}, {232, 74})
                                                        : Inside(anchor::kBottom, {0, 14}, {232, 74}));
        offerCard_->SetActive(true);
    }
    // Needed even without an item, because the store's button has joined the row.
    Arrange();
}

void ResultsView::ShowHighScore(float best, bool isNew) {
    highScore_->SetText(WithDecimal(best));
    newRecord_->SetActive(isNew);
    recordCard_->SetActive(true);
    Arrange();
}

void ResultsView::ShowFreeCoin(bool shown) {
    FreeCoin.GetNode().SetActive(shown);
    Arrange();
}

void ResultsView::Arrange() {
    // Must follow every change to the cards, as the width depends on whether either is active at
    // this moment.
    panel_.Size = offerCard_->IsActive() || recordCard_->IsActive() ? kWidePanel : kNarrowPanel;

    std::vector<Node*> row;
    for (const PushButton* button : {&Restart, &Store, &Menu, &FreeCoin}) {
        if (button->GetNode().IsActive()) row.push_back(&button->GetNode());
    }
    const auto count = static_cast<int>(row.size());
    // One gap is added because each button is reckoned with a gap after it, and the last has none.
    // For a body 1040 wide and 4 buttons, (1040 + 16) / 4 - 16 = 248 each, and 4 * 248 + 3 * 16 =
    // 1040 again. Restart stays in the row, so the count is not 0.
    const float room = Restart.GetNode().Parent()->Get<Rect>().ActualSize().x + kButtonGap;
    const Vec2 size{room / static_cast<float>(count) - kButtonGap, kButtonSize.y};
    for (int i = 0; i < count; ++i) {
        row[i]->Get<Rect>().SetPlace(InRow(i, count, size, kButtonGap, {0, size.y / 2}, anchor::kBottom));
    }
}

GameOver& BuildGameOver(Node& parent, std::function<RideFigures()> ride) {
    const Page page = AddPage(parent, "GameOverPage", Text("results.title"),
                              {.Size = kWidePanel, .Icon = "flag-checkered", .ShowsItself = true});
    // Hidden before GameOver is added, since showing this node is what opens the page and pays
    // out. The view is an argument of the next call, so it is complete before GameOver receives
    // it.
    page.Root.SetActive(false);
    return page.Root.Add<GameOver>(page.Root.Add<ResultsView>(page), std::move(ride));
}

}  // namespace game
