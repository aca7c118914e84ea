// Waiting, checking and asking.
#include <fmt/format.h>

#include "driver/commands/commands.h"
#include "driver/condition.h"
#include "driver/state.h"
#include "engine/core/time.h"

namespace driver {
namespace {

constexpr int kDefaultPatienceSteps = 30 * 60;

// The condition is tested before each step and once more after the last, so one that holds already
// costs no step. With a patience of 3 steps it is tested four times, and the fourth miss throws.
void Until(Driver& driver, Words& words) {
    const std::optional<std::string> limited = words.Before("within");
    const Condition condition = ParseCondition(driver, limited ? *limited : words.Rest());
    const int patience = limited ? words.Steps() : kDefaultPatienceSteps;
    for (int step = 0; !condition.Holds(); ++step) {
        if (step == patience) {
            throw Failure(fmt::format("after {:g} s {}", patience * engine::kStepSeconds, condition.Finding()));
        }
        driver.Game.Step();
    }
}

void Expect(Driver& driver, Words& words) {
    const Condition condition = ParseCondition(driver, words.Rest());
    if (!condition.Holds()) throw Failure(condition.Finding());
}

// The command is read out before the condition is tested. Otherwise its words would be left over
// whenever the condition does not hold, and leftover words are an error.
void If(Driver& driver, Words& words) {
    const std::optional<std::string> condition = words.Before("then");
    if (!condition) throw game::UsageError("\"then\" is missing");
    const std::string command = words.Rest();
    if (ParseCondition(driver, *condition).Holds()) driver.Run(command);
}

// The expression is worked out now and kept as text, so later changes in the game do not touch it.
// A condition reads it back as `$NAME`.
void Remember(Driver& driver, Words& words) {
    const std::string name = words.Word();
    driver.Remembered[name] = Evaluate(driver, words.Rest());
}

constexpr Command kCommands[] = {
    {"wait S", [](Driver& driver, Words& words) { driver.Game.Step(words.Steps()); }},
    {"until CONDITION [within S]", Until},
    {"expect CONDITION", Expect},
    {"if CONDITION then COMMAND", If},
    {"remember NAME FIELD", Remember},
    {"state", [](Driver& driver, Words&) { driver.Answer(StateLine(driver)); }},
};

}  // namespace

Commands FlowCommands() { return kCommands; }

}  // namespace driver
