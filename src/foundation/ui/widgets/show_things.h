#pragma once

#include <string>

#include "foundation/vocabulary.h"

namespace game {

/// The page that presents an item the player has just received. It stands among the lasting objects; its button
/// "TakeItem" or the back key closes it.
class ShowThingsSystem : public Component, public Singleton<ShowThingsSystem> {
public:
    ShowThingsSystem(Node& page, Image& image, Label& name) : page_(page), image_(image), name_(name) {}

    /// `name` is in display form. Takes the place of an item that is still shown.
    void Active(const std::string& picture, std::string name);
    void Close() { page_.SetActive(false); }
    bool IsOpen() const { return page_.IsActive(); }

private:
    void Update() override;

    Node& page_;
    Image& image_;
    Label& name_;
};

/// Adds a canvas of its own.
ShowThingsSystem& BuildShowThings(Node& parent);

}  // namespace game
