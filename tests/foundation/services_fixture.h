#pragma once

#include "engine/scene/scene_manager.h"
#include "foundation/services/game_services.h"
#include "support/engine_test.h"

namespace test {

/// The game's lasting managers on fake ports.
class ServicesTest : public EngineTest {
protected:
    static constexpr int kDay = 86400;

    ServicesTest() { AddServices(); }

    /// Starts again on the same store, with `stored` written into it between the two runs.
    void Relaunch(const engine::StoredValues& stored = {}) {
        Restart();
        for (const auto& [key, value] : stored) Store.Values[key] = value;
        Restart();
        AddServices();
    }

private:
    void AddServices() {
        game::AddGameServices(engine::SceneTree().Lasting());
        Step();
    }
};

}  // namespace test
