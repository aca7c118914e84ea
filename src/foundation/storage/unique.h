#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "foundation/vocabulary.h"

namespace game {

/// The stored register of the random numbers that tell one bike from another of its model.
class Unique : public Component, public Singleton<Unique> {
public:
    /// `isInUse` knows the numbers that bikes carry now, so that a lost or used-up register never repeats one of those.
    explicit Unique(std::function<bool(int)> isInUse);

    bool AvailabeInt(int number) const;
    /// Registers a random free number in [min, max). A range that is used up is released and begun anew; should all of
    /// it be in use, the answer is the first free number beyond it.
    int CreateInt(int min, int max);

    /// In the order they were handed out.
    const std::vector<int>& MyUniqueNumber() const { return numbers_; }

private:
    void Load();
    void Save() const;
    std::optional<int> DrawFree(int min, int max) const;

    std::function<bool(int)> isInUse_;
    std::vector<int> numbers_;
};

}  // namespace game
