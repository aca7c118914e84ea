/*
 * Adds the football event's checker on a lasting node.
 */
#include "minigames/football/football_event_checker.h"
#include "scenes/builders.h"

namespace game {

void AddFootball(Node& lasting) { lasting.AddChild("FootballEventChecker").Add<FootballEventChecker>(); }

}  // namespace game
