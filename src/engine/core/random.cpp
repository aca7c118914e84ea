#include "engine/core/random.h"

#include "engine/core/per_run.h"

namespace engine {

// The standard distributions differ between libraries, and a seed must mean the same game everywhere. So this is a
// counter whose value is stirred until neighbouring seeds have nothing in common.
RandomSource::RandomSource(std::uint64_t seed) : state_(seed) {}

std::uint32_t RandomSource::Next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15u;
    for (int round = 0; round < 3; ++round) bits = (bits ^ (bits >> 32)) * 0xD6E8FEB86659FD93u;
    return static_cast<std::uint32_t>(bits >> 32);
}

float RandomSource::Value() { return static_cast<float>(Next() >> 8) / 0xFFFFFF; }

float RandomSource::Range(float min, float max) { return min + (max - min) * Value(); }

int RandomSource::Int(int min, int end) {
    if (end <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - min);
    return static_cast<int>(min + static_cast<std::int64_t>((Next() * count) >> 32));
}

RandomSource& Random() { return PerRun<RandomSource>(); }

}  // namespace engine
