/*
 * Loads the counters into memory once, answers reads from there and writes the whole set back
 * after each addition.
 */
#include "foundation/data/statistics_data.h"

#include "foundation/data/enum_names.h"
#include "foundation/storage/player_data.h"

namespace game {
namespace {

// The enumerator's name is part of the key, so renaming one loses its stored count.
std::string KeyOf(StatisticsData::SDType type) { return "SD-" + NameOf(type) + "-SavedValue"; }

}  // namespace

StatisticsData::StatisticsData() {
    static_assert(std::tuple_size_v<decltype(values_)> == kEnumCount<SDType>);
    // A negative stored value starts as 0.
    for (const SDType type : AllOf<SDType>()) values_[ToInt(type)] = std::max(PlayerData::GetFloat(KeyOf(type)), 0.f);
}

float StatisticsData::GetValue(SDType type) const { return values_.at(ToInt(type)); }

void StatisticsData::AddSdValue(SDType type, float amount) {
    values_.at(ToInt(type)) += amount;
    SaveAll();
}

void StatisticsData::SaveAll() const {
    for (const SDType type : AllOf<SDType>()) PlayerData::SetFloat(KeyOf(type), GetValue(type));
}

}  // namespace game
