#pragma once

#include <functional>

#include "foundation/ui/back_key.h"
#include "foundation/vocabulary.h"

namespace game {

/// Takes the back key for a page while its node is shown. It asks in `Update`, and so comes before the menu beneath,
/// which asks in `LateUpdate`: one press is one step back.
class BackKey : public Component {
public:
    explicit BackKey(std::function<void()> goBack) : goBack_(std::move(goBack)) {}

private:
    void Update() override {
        if (TakeBackForPage()) goBack_();
    }

    std::function<void()> goBack_;
};

}  // namespace game
