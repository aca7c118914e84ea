#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

/// Random numbers that are the same for one seed on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0);

    /// A fraction in [0, 1].
    float Value();
    /// A fraction in [min, max].
    float Range(float min, float max);
    /// A whole number in [min, end); `min` when that range is empty.
    int Int(int min, int end);

    /// A position in `items`; 0 when there are none.
    int Index(const auto& items) { return Int(0, static_cast<int>(std::size(items))); }
    /// One of `items`, which must not be empty.
    auto& Pick(auto& items) { return *std::next(std::begin(items), Index(items)); }
    void Shuffle(auto& items) {
        for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[Int(0, i + 1)]);
    }

private:
    std::uint32_t Next();

    std::uint64_t state_;
};

/// The run's source, seeded at its start. Models and effects bring their own, so that looks never change the play.
RandomSource& Random();

}  // namespace engine
