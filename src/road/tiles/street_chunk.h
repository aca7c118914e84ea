#pragma once

#include "road/sections.h"
#include "road/tiles/chunk.h"

namespace game {

/// A plain stretch of street, with signs at its start when a rule holds on it.
class StreetChunk : public Chunk {
public:
    StreetChunk(Node& noHornSigns, Node& noStopSigns) : noHornSigns_(noHornSigns), noStopSigns_(noStopSigns) {}

    /// Until it is laid again.
    void ShowRule(SectionType rule);

private:
    void Renew() override { ShowRule(SectionType::None); }

    Node& noHornSigns_;
    Node& noStopSigns_;
};

StreetChunk& BuildStreetChunk(Node& node, int variant);

}  // namespace game
