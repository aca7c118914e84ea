// The tabs of riders, horns and music. Each shows one entry of its list at a time, to be bought and then chosen.
#pragma once

#include <vector>

#include "economy/store/store_scene.h"
#include "foundation/data/catalogue.h"

namespace game {

class PriceTag;
class Turntable;

class StoreItemTab : public StoreTab {
public:
    struct Parts {
        Node& Item;  ///< All that tells of the shown item; hidden while there is none.
        Image& Avatar;
        Label& Name;
        Label& Description;
        Label& Counter;
        PriceTag& Price;
        Button& Buy;
        theme::PushButton& Use;
        Animator& Lock;  ///< Springs open on the trigger "Open".
        Button& Left;
        Button& Right;
        AudioSource& Audio;
    };

    /// Does nothing for an id outside the list.
    void MakeNewItem(int id);
    void OnRightArrowClick() { MakeNewItem(Neighbour(1)); }
    void OnLeftArrowClick() { MakeNewItem(Neighbour(-1)); }
    void OnPurchasedClick();
    void OnUseClick();

protected:
    StoreItemTab(StoreTabs type, const Parts& parts);

    int ShownId() const { return shown_; }
    AudioSource& Audio() const { return parts_.Audio; }

private:
    virtual int Count() const = 0;
    virtual const StoreItem& ItemAt(int id) const = 0;
    virtual bool IsOwned(int id) const = 0;
    virtual int Selected() const = 0;
    virtual void Select(int id) = 0;
    /// The item to begin with, when the visit asks for none.
    virtual int OwnChoice() const { return Selected(); }
    /// Whether the arrows stop at it.
    virtual bool IsListed(int) const { return true; }
    virtual void Preview() = 0;
    virtual void Bought() {}

    void Open() override;
    /// The nearest listed item in that direction, or -1.
    int Neighbour(int step) const;
    void CheckForDeactiveArrows();
    void ShowOwnership();

    Parts parts_;
    int shown_ = -1;
};

/// A rider stands on the turntable and greets. One who is bought is chosen at once.
class StoreTabDriver : public StoreItemTab {
public:
    StoreTabDriver(const Parts& parts, Turntable& table);

private:
    int Count() const override;
    const Catalogue::Driver& ItemAt(int id) const override;
    bool IsOwned(int id) const override { return ItemAt(id).IsOwned(); }
    int Selected() const override;
    void Select(int id) override;
    bool IsListed(int id) const override { return ItemAt(id).AvailableInStore || ItemAt(id).Purchased(); }
    void Preview() override { Greet("TakeTaxi"); }
    void Bought() override { OnUseClick(); }

    /// Speaks, and for a while holds that bool of the figure's animator.
    void Greet(const char* gesture);

    Turntable& table_;
};

/// Horns and music: a preview sounds for a while and then fades.
class StoreSoundTab : public StoreItemTab {
protected:
    StoreSoundTab(StoreTabs type, const Parts& parts, const std::vector<Catalogue::SoundItem>& items,
                  float timeMuteMusic);

    void PlayShown();

private:
    int Count() const override { return static_cast<int>(items_.size()); }
    const Catalogue::SoundItem& ItemAt(int id) const override { return items_.at(id); }
    bool IsOwned(int id) const override { return ItemAt(id).IsOwned(); }
    void Update() override;

    const std::vector<Catalogue::SoundItem>& items_;
    float timeMuteMusic_;
    float played_ = 0;
};

class StoreTabHorn : public StoreSoundTab {
public:
    explicit StoreTabHorn(const Parts& parts);

    void OnPlayHornClick() { PlayShown(); }

private:
    int Selected() const override;
    void Select(int id) override;
    void Preview() override;
};

class StoreTabMusics : public StoreSoundTab {
public:
    /// `modes` has a tab for each `CarMusicMode`.
    StoreTabMusics(const Parts& parts, theme::TabBar& modes);

    void ChangeToggle(int mode);

private:
    int Selected() const override;
    void Select(int id) override;
    int OwnChoice() const override { return OpensVisit() ? Selected() : 0; }
    void Preview() override { PlayShown(); }
};

StoreTabDriver& BuildDriverTab(Node& root);
StoreTabHorn& BuildHornTab(Node& root);
StoreTabMusics& BuildMusicTab(Node& root);

}  // namespace game
