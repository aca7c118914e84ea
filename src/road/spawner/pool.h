#pragma once

#include <vector>

#include "road/objects/environment_object.h"

namespace game {

/// A fixed stock of road objects, all made at once as hidden children of its node. A hidden one is free.
class Pool : public Component {
public:
    enum class Filling {
        InTurn,    ///< The templates in order, round and round.
        Varied,    ///< As `InTurn` when there are more objects than templates; else different ones, at random.
        AtRandom,  ///< Any template each time.
    };

    /// `templates` must not be empty.
    Pool(const std::vector<ObjectTemplate>& templates, int count, Filling filling = Filling::InTurn);

    /// The first free one, or null.
    EnvironmentObject* GetFreeItem() const;
    /// Null after twenty draws that hit none, even if one is free.
    EnvironmentObject* GetFreeRandom() const;

    const std::vector<EnvironmentObject*>& Items() const { return items_; }

private:
    std::vector<EnvironmentObject*> items_;
};

/// Where the objects of one kind come from.
struct Maker {
    /// Places a free object without listing it with the road. Null when none is found.
    EnvironmentObject* PutEnvironmentObject(int lineNumber, float z) const;

    Pool& MyPool;
    LineManager& Lines;
};

}  // namespace game
