#pragma once

#include <string>
#include <vector>

#include "foundation/vocabulary.h"

namespace game {

class Json;

/// A ladder of titles, from `content/epithets.json`, that is climbed with experience. The rung is stored and the
/// experience is not. So far only the space key of a debug run gives any.
class EpithetManager : public Component {
public:
    struct Epithet {
        std::string Title;  ///< In display form.
        int ValueSize;      ///< The experience that leads on to the next.
        static Epithet Read(const Json& json);
    };

    EpithetManager();

    /// Climbs one rung at most.
    void AddXp(int xp);
    int CurrentEpithetPos() const;
    int MyXp() const { return myXp_; }

    const std::vector<Epithet>& Epithets;

private:
    void Update() override;

    int myXp_ = 0;
};

}  // namespace game
