// One drawing for each model of bike.
#pragma once

#include "art/bikes/blueprint.h"

namespace game::art::designs {

/// The city's workhorse: a flat seat, a tall screen and saddlebags.
Blueprint Commuter();
/// A step-through with leg shields and a shopping basket.
Blueprint StepThrough();
/// Little more than a bicycle: thin tubes, pedals, a sprung saddle and tall bars.
Blueprint Moped();
/// A trail bike: knobbly tyres, a high beak and a pipe under the seat.
Blueprint Trail();
/// A round little scooter with an apron and plump flanks.
Blueprint Scooter();
/// Long, low and chromed, with a big twin and leather bags.
Blueprint Cruiser();
/// A racer in a full fairing, with two pipes under its tail.
Blueprint Racer();
/// A naked brawler: a humped tank, a lattice frame and a stub of a tail.
Blueprint Roadster();
/// A tall tourer with a beak, crash bars and metal cases.
Blueprint Tourer();
/// An armoured night runner on barrel tyres, with fins and a jet.
Blueprint NightRunner();
/// One white sweep over hubless wheels.
Blueprint Electric();

}  // namespace game::art::designs
