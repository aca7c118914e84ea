#pragma once

#include "foundation/vocabulary.h"

namespace game {

/// Base of a pop-up window: shows and hides its node, with a hook before and after each.
class WindowBase : public Component {
public:
    void Activate();
    void Deactivate();
    virtual void CloseButton_Click() { Deactivate(); }

    Event<> OnActivate;
    Event<> OnClose;

protected:
    /// `window` may be the component's own node.
    explicit WindowBase(Node& window) : window_(window) {}

    Node& Window() const { return window_; }

    virtual void Activating() {}
    virtual void Activated() { OnActivate.Raise(); }
    virtual void Deactivating() {}
    virtual void Deactivated() { OnClose.Raise(); }

private:
    Node& window_;
};

}  // namespace game
