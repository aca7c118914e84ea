// The map of the city on which the player picks the district of the next ride.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "foundation/data/map_manager.h"
#include "foundation/vocabulary.h"

namespace game {

/// A district's postcard on the board: its number is green where the bike may enter and red where it may not.
class MapPlaceButtonPrefab : public Component {
public:
    /// `animator` pops the card in on the trigger "Start", and has it beckon while "Open".
    /// `notifPos` is where this place's notice opens.
    MapPlaceButtonPrefab(Image& pin, Label& number, Node& lock, Animator& animator, Vec2 notifPos);

    void Active(int carClass, int number);

    int NumberOfMap = 0;
    bool Availble = false;
    const Vec2 NotifPos;

private:
    Image& pin_;
    Label& number_;
    Node& lock_;
    Animator& animator_;
};

/// Tells of one district, with a way in or the class that it takes.
class NotifPage : public Component {
public:
    struct Parts {
        Rect& Notice;
        Animator& MyAnimator;  ///< Follows "Show", and calls `OnEndFadeAnimation` when it has gone.
        Label& TitleText;
        Label& DesxText;
        Label& ErrorNotifText;
        Node& EnterButtonObj;
        Node& BackObj;
    };

    explicit NotifPage(const Parts& parts) : parts_(parts) {}

    void Reset();
    /// An open notice fades out first; when it was this map's, nothing follows.
    void Active(const MapManager::Map& map, Vec2 position, int carClass);
    void OnCloseClick();
    void OnEndFadeAnimation();

private:
    struct Request {
        const MapManager::Map* Map;
        Vec2 Position;
        int CarClass;
    };

    void Open(Request request);

    Parts parts_;
    bool isActive_ = false;
    const MapManager::Map* showedMap_ = nullptr;
    std::optional<Request> waiting_;
};

class MapSelectPage : public Component {
public:
    using OnEndMapSelecting = std::function<void(bool selected, int numberOfMap)>;

    /// Place i stands for entry i of `MapManager::Maps`.
    MapSelectPage(std::vector<MapPlaceButtonPrefab*> placeButtons, NotifPage& notice);

    /// `onEnd` gets (true, the map's number), or (false, -1) when the page is closed.
    void Active(int carClass, OnEndMapSelecting onEnd);
    void ShowNotif(int numberOfMap, Vec2 position);
    void OnSelectClick();
    void Close();

private:
    void Answer(bool selected, int numberOfMap);

    std::vector<MapPlaceButtonPrefab*> placeButtons_;
    NotifPage& notice_;
    int carClass_ = 0;
    int numberOfMapCatch_ = 0;
    OnEndMapSelecting onEndCatch_;
};

/// Hidden. Its places are the buttons "Map0", "Map1" and so on, and "EnterMap" is the way in.
MapSelectPage& BuildMapSelectPage(Node& parent);

}  // namespace game
