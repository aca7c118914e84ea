#pragma once

#include <deque>
#include <vector>

#include "foundation/data/necessary_info.h"
#include "foundation/vocabulary.h"

namespace game {

/// Takes the fine for each offence that the match reports off the balance at once, and shows it on a banner. Banners
/// take turns, on game time.
class MulctManager : public Component, public Singleton<MulctManager> {
public:
    using AbuseInfo = NecessaryInfo::AbuseInfo;

    /// `banner` follows its bool "Show".
    MulctManager(Animator& banner, Label& abuseName, Label& abusePrice);

    /// An offence that the table of fines lacks is free.
    void PlayerAbused(Abuse abuse);

    std::vector<AbuseInfo> PlayerAbuses;  ///< The fines of this ride, in order.

private:
    void Start() override;

    void ShowMulctUI(const AbuseInfo& fine);
    void HideMulctUI();
    void ShowAgain();

    Animator& banner_;
    Label& abuseName_;
    Label& abusePrice_;
    std::deque<AbuseInfo> showList_;
};

/// With its banner, on a canvas of its own.
MulctManager& BuildMulctManager(Node& parent);

}  // namespace game
