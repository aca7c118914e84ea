#pragma once

#include <initializer_list>

#include "foundation/voices/audio_manager.h"

namespace game {

/// What the rider says. The lines go through the scene's `AudioManager`.
class DriverVoices : public Component, public Singleton<DriverVoices> {
public:
    enum class DriverDiloges {
        StartingWithOneTry,
        StartingWithManyTry,
        Bumbing,
        Jump,
        Chale,  ///< A pit.
        Shipment,
        GoFreeGetOut,
        RedLightStoping,
        PoliceDetected,
        SeenPolice,
        Accident,
        Geda,  ///< The beggar.
        RedLineGoing,
        Jarime,  ///< A fine.
        PassengerDontPay,
        PassengerGreenPay,
        PassengerRedPay,
        EnterPassenger,
        Mooii,  ///< A near miss.
        PasserCrash,
        GetOutLock,
        EnterPassengerMale,
        EnterPassengerFemale,
        Minigame_ParkGood,
        Minigame_ParkBad,
        AirTireLock,
        Metro,
    };

    /// `voice` is the folder of a rider's lines: his `Voice` in the catalogue.
    explicit DriverVoices(const std::string& voice);

    /// Silent in the police version, where the rider is somebody else.
    void Play(DriverDiloges line) const;
    /// One of the lines, each as likely as it has clips; in every version.
    void Play(std::initializer_list<DriverDiloges> lines) const;
    /// Lets every line of the road that is not urgent wait a second at most.
    void MakeVoices();

    std::vector<AudioManager::AudioPart> MyVoices;  ///< By `DriverDiloges`.
};

using DriverDiloges = DriverVoices::DriverDiloges;

/// Gives a scene its queue of spoken lines, and the rider's lines in that voice.
void AddVoices(Node& scene, const std::string& voice);

}  // namespace game
