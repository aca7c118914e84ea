#pragma once

#include <vector>

#include "road/objects/environment_object.h"

namespace game {

class Chunk;
class Metro_Chunk;

/// The metro: a tunnel under the street that is laid around the bike for as long as a detour lasts. The tiles that are
/// laid after a set time have exits. The match moves the bike down and up.
class OtherSide : public Component, public Singleton<OtherSide> {
public:
    explicit OtherSide(LineManager& lines);

    /// Lays the tunnel, its first tile empty, and takes the bike down.
    void Play();
    /// Brings the bike up, if it is down. The tunnel stands a second longer, for the camera that follows.
    void Stop();
    void Toggle() { isActive_ ? Stop() : Play(); }

private:
    void Update() override;

    Metro_Chunk& MakeNewChunk();
    void HideChunks();

    std::vector<Chunk*> chunks_;
    float endZ_ = 0;
    float timer_ = 0;
    bool isActive_ = false;
};

/// The mouth of the metro, in one lane of the street.
class Metro_Intro : public EnvironmentObject {
public:
    Metro_Intro();

    void Activate(int lineNumber, float z, LineManager& lines) override;

private:
    void OnTriggerEnter(Collider& other) override;

    bool isUsed_ = false;
};

}  // namespace game
