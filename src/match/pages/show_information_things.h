#pragma once

#include <string>

#include "foundation/vocabulary.h"
#include "road/ride_states.h"

namespace game {

/// The card that explains a thing of the road when the player first meets it. It freezes the game until its button
/// ("CardOk"), which comes after three seconds, is pressed.
class ShowInformationThings : public Component {
public:
    struct EOInformationClass {
        EOIType Type;

        /// In display form.
        std::string Title() const;
        std::string Descripton() const;
        std::string MySprite() const;
        /// Whether this player has seen it. Stored, and never cleared.
        bool Used() const;
        void SetUsed() const;
    };

    ShowInformationThings(Image& picture, Label& title, Label& description, Node& okButton);

    static EOInformationClass GetEOI(EOIType type) { return {type}; }
    /// Shows the card whether or not it is `Used`, and leaves that as it is.
    void Active(EOIType type);
    void OnOkClick();

private:
    void Update() override;
    void OnDestroy() override;

    Image& picture_;
    Label& title_;
    Label& description_;
    Node& okButton_;
    float startShowTime_ = 0;
};

/// Hidden at first; it covers `parent`.
ShowInformationThings& BuildInformationCard(Node& parent);

}  // namespace game
