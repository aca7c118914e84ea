/*
 * Keeps the list of road sections, drops the passed ones and answers whether a type is present or
 * holds a given z.
 */
#include "road/sections.h"

#include <algorithm>

namespace game {

void SectionList::Add(const Section& section) { sections_.push_back(std::make_shared<Section>(section)); }

void SectionList::RemoveBehind(float z) {
    // A section whose `End` equals `z` stays. A dropped one lives on while another `SectionRef`
    // holds it.
    std::erase_if(sections_, [z](const SectionRef& section) { return section->End < z; });
}

bool SectionList::Has(SectionType type) const {
    return std::ranges::any_of(sections_, [type](const SectionRef& section) { return section->Type == type; });
}

bool SectionList::Search(float from, float to, SectionTypes types) const {
    return std::ranges::any_of(sections_, [&](const SectionRef& section) {
        return types.Has(section->Type) && (section->Holds(from) || section->Holds(to));
    });
}

}  // namespace game
