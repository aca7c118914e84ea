#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

namespace game {

class Chunk;

enum class SectionType { CrossRoad, NoHorn, NoOverSpeed, NoStop, Alley, EndTrip, JumpRoad, None };

/// A stretch of road with a rule, or one that is taken by something long.
struct Section {
    float Start = 0;
    float End = 0;
    SectionType Type = SectionType::None;
    Chunk* MyChunk = nullptr;  ///< The crossroad or alley that it covers.
    bool Abused = false;       ///< A fine was charged here; the match sets it.

    bool Holds(float z) const { return Start <= z && z <= End; }
};

/// Shared, since the match and its display may hold a section that the road has left behind.
using SectionRef = std::shared_ptr<Section>;

class SectionTypes {
public:
    constexpr SectionTypes(std::initializer_list<SectionType> types) {
        for (const SectionType type : types) bits_ |= Bit(type);
    }
    constexpr bool Has(SectionType type) const { return bits_ & Bit(type); }

private:
    static constexpr unsigned Bit(SectionType type) { return 1u << static_cast<int>(type); }

    unsigned bits_ = 0;
};

/// The sections of the laid road, in the order they were made.
class SectionList {
public:
    void Add(const Section& section);
    /// Drops those that end before `z`.
    void RemoveBehind(float z);

    const std::vector<SectionRef>& All() const { return sections_; }
    bool Has(SectionType type) const;
    /// Whether one of these types holds `from` or `to`. One that lies wholly between them is not found.
    bool Search(float from, float to, SectionTypes types) const;

private:
    std::vector<SectionRef> sections_;
};

}  // namespace game
