/*
 * Registers staged pictures under string keys, each with a size and a function that builds its
 * scene. When a picture is needed, its function puts a model under the given stage node and aims a
 * camera framed by the model's measurements. The logo is a flat sheet instead, and shows one of
 * the staged pictures as a part. The portrait functions build the same keys for registering and
 * for looking up, so both sides agree.
 */
#include "art/pictures.h"

#include "art/bikes/patrol.h"
#include "art/bikes/suspension.h"
#include "art/cars/car.h"
#include "art/kit/palette.h"
#include "art/people/cast.h"
#include "art/people/riding.h"
#include "art/props/hazards.h"
#include "art/props/police.h"
#include "art/stage/postcards.h"
#include "engine/render/camera.h"
#include "engine/render/pictures.h"
#include "engine/ui/graphics.h"
#include "foundation/data/bike_kinds.h"
#include "foundation/data/enum_names.h"
#include "foundation/data/road_kinds.h"
#include "foundation/text/texts.h"

namespace game::art {
namespace {

// Shared by the definition of this picture and by `StageLogo`, which shows it.
constexpr const char* kLogoRider = "logo/rider";

/// A long lens under soft light, before a clear background. `height` is how much it takes in at the subject.
void AddStudioCamera(Node& stage, Vec3 subject, Vec3 from, float height) {
    // From a height of 2 upwards the distance grows with it, so the field of view stays at 18.9
    // degrees. Below that the camera stays 6 away and the view narrows: a height of 0.8 gives 7.6
    // degrees.
    const float distance = std::max(6.0f, 3 * height);
    // Only the direction of `from` matters, not its length, but it must not be zero.
    Node& tripod = stage.AddChild("Camera", subject + glm::normalize(from) * distance);
    tripod.LookAt(subject);
    Camera& camera = tripod.Add<Camera>();
    camera.FieldOfView = glm::degrees(2 * std::atan(height / 2 / distance));
    camera.Background.reset();
    // Turned with the tripod, so the light falls the same way across the picture from whichever
    // side a model is seen.
    camera.Air.SunDirection = tripod.Rotation() * Vec3(0.5f, -0.55f, 0.7f);
    camera.Air.Sun = {0.5f, 0.46f, 0.38f};
    camera.Air.SkyLight = {0.7f, 0.72f, 0.78f};
    camera.Air.GroundLight = {0.58f, 0.54f, 0.52f};
}

void StageBike(Node& stage, CarType type) {
    // The view is centred and sized by the collider, so longer bikes are framed wider: one 2 long
    // gets a height of 1.06 + 0.52 = 1.58.
    const Bike bike = BuildBike(stage.AddChild("Bike"), type);
    bike.Steering.SetLocalEuler({0, 8, 0});
    AddStudioCamera(stage, {0, 0.65f, bike.ColliderOffset.z + 0.06f}, {1, 0.22f, 0.55f},
                    1.06f + 0.26f * bike.ColliderSize.z);
}

void StagePatrolBike(Node& stage, CarType type, PatrolStyle style) {
    const Bike bike = BuildPatrolBike(stage.AddChild("Bike"), type, style);
    // Aims higher and takes in 0.44 more than `StageBike` does for a collider of the same length.
    AddStudioCamera(stage, {0, 0.86f, bike.ColliderOffset.z - 0.05f}, {1, 0.22f, 0.55f},
                    1.5f + 0.26f * bike.ColliderSize.z);
}

/// Seen from its right side and a little above, muzzle raised.
void StageGun(Node& stage, GunModel model) {
    Node& gun = stage.AddChild("Gun");
    // The builder returns the gun's length, which sets the frame. In a 2:1 picture a height of
    // 0.55 lengths is 1.1 lengths wide, leaving a small margin at both ends.
    const float length = BuildGun(gun, model);
    gun.SetLocalEuler({-6, 0, 0});
    AddStudioCamera(stage, {0, -length * 0.08f, 0}, {1, 0.25f, 0.08f}, length * 0.55f);
}

/// Head and shoulders of a figure built on the stage.
void StageSitter(Node& stage, const Figure& figure) {
    figure.Shadow.SetActive(false);
    // Aims from where the face lies in the world, so the figure must be built and in place by now.
    AddStudioCamera(stage, figure.Face.Position() - Vec3(0, 0.02f, 0.15f), {0.3f, 0.04f, 1}, 0.8f);
}

void StagePerson(Node& stage, const Character& character) {
    StageSitter(stage, BuildFigure(stage.AddChild("Sitter"), character, Finish::Hero));
}

void StageCar(Node& stage, Car (*build)(Node&)) {
    // `build` is a plain function, so one stage serves different cars. At 4:3 a height of 0.9
    // lengths shows 1.2 lengths across: a car 4 long gets a frame of 3.6 by 4.8.
    const Vec3 size = build(stage.AddChild("Car")).Size;
    AddStudioCamera(stage, {0, size.y * 0.45f, 0.15f}, {1, 0.35f, 0.9f}, size.z * 0.9f);
}

void StageRamp(Node& stage) {
    const Vec3 size = BuildRamp(stage.AddChild("Ramp"));
    // Seen from the negative z side, unlike the other models. The larger of width and length sets
    // the frame, so neither is cut off.
    AddStudioCamera(stage, {0, size.y * 0.35f, size.z * 0.45f}, {0.8f, 0.5f, -1}, std::max(size.x, size.z) * 0.95f);
}

void StageBeggar(Node& stage) {
    const float height = BuildBeggar(stage.AddChild("Beggar")).Height;
    AddStudioCamera(stage, {0, height * 0.5f, 0}, {0.4f, 0.15f, 1}, height * 1.15f);
}

/// The first rider on the first bike, front wheel up, with a grandmother behind him.
void StageLogoRider(Node& stage) {
    Node& ride = stage.AddChild("Bike");
    const Bike bike = BuildBike(ride, CarType::Honda);
    // `BuildBike` must have made a child of this name, as the result is used unchecked.
    ride.FindChild("Shadow")->SetActive(false);
    const Figure rider = BuildRider(stage.AddChild("Rider"), 0);
    const Figure fare = BuildFigure(stage.AddChild("Fare"), PassengerCharacter(PassengerType::Pirzan_f), Finish::Hero);
    // Seating poses the whole figure, so it has to come before the joints set by hand below; the
    // other way round it would overwrite them.
    SeatRider(rider, bike);
    SeatPillion(fare, bike);
    bike.Body.Get<Suspension>().HoldWheelie(18);
    rider[Joint::Head].SetLocalEuler({0, -35, 0});
    fare[Joint::Head].SetLocalEuler({8, -58, -4});
    // Takes the passenger's left arm off the rider, where `SeatPillion` had put it.
    fare[Joint::LeftArm].SetLocalEuler({0, -50, -105});
    fare[Joint::LeftForearm].SetLocalEuler({0, 0, -45});
    AddStudioCamera(stage, {0, 0.9f, -0.22f}, {-1, 0.08f, 0.5f}, 2.1f);
}

void StageLogo(Node& stage) {
    using engine::At;
    Node& sheet = engine::AddRect(stage, "Logo");
    engine::AddPicture(sheet, "Sun", engine::Fill(), "logo/sun");
    engine::AddPicture(sheet, "Wings", engine::Fill(), "logo/wings");
    // Half the 760 by 660 at which this picture is defined, so its proportions hold.
    engine::AddPicture(sheet, "Rider", At({0, 92}, {380, 330}), kLogoRider);

    // Layer on layer makes the letters stand out like a sign: a rim, a side, a lit edge and the face.
    struct Layer {
        // Subtracted from the label's height: 14 puts it at -112, and -2 lifts it to -96.
        float Drop;
        Color Ink;
        // Drawn in the layer's own ink, so it fattens the letters.
        float Outline;
    };
    // The order matters: wide outlines come first and narrower ones cover them. Cream at 25 under
    // navy at 18 leaves a rim of 7, and each of these two is laid at both 0 and 14 to give the
    // sign its depth.
    constexpr Layer kLayers[] = {{14, kCream, 25},       {0, kCream, 25},       {14, kNavy, 18}, {0, kNavy, 18},
                                 {12, Rgb(0xD9640E), 5}, {6, Rgb(0xD9640E), 5}, {-2, kCream, 5}, {2, kGold, 4}};
    for (const Layer& layer : kLayers) {
        engine::AddLabel(sheet, "Name", At({0, -98 - layer.Drop}, {1000, 400}), Display("درووین"),
                         {.Size = 215, .Ink = layer.Ink, .Outline = layer.Outline, .OutlineColor = layer.Ink});
    }
}

}  // namespace

std::string BikePortrait(CarType type) { return "portraits/bikes/" + NameOf(type); }
// Pictures are defined for 0 up to, but not including, `kRiderCount`.
std::string RiderPortrait(int index) { return "portraits/riders/" + std::to_string(index); }
std::string PatrolRiderPortrait() { return "portraits/patrol/rider"; }
std::string PassengerPortrait(PassengerType type) { return "portraits/passengers/" + NameOf(type); }
// One level deeper than `PatrolRiderPortrait`, so a type's name cannot clash with "rider".
std::string PatrolPortrait(CarType type, PatrolStyle style) {
    return "portraits/patrol/" + NameOf(type) + "/" + NameOf(style);
}
std::string GunPortrait(GunModel model) { return "portraits/guns/" + NameOf(model); }

void DefinePictures() {
    DefinePostcards();
    engine::PictureLibrary& pictures = engine::Pictures();
    pictures.DefineStaged(kLogoRider, {760, 660}, StageLogoRider);
    pictures.DefineStaged(kLogo, {1024, 512}, StageLogo);
    constexpr engine::IVec2 kCard{540, 405};
    // No function builds the four road keys, so whoever asks for one must spell it exactly as
    // here.
    pictures.DefineStaged("portraits/road/Police", kCard, [](Node& stage) { StageCar(stage, BuildPoliceCar); });
    pictures.DefineStaged("portraits/road/Ambulance", kCard, [](Node& stage) { StageCar(stage, BuildAmbulance); });
    pictures.DefineStaged("portraits/road/JumpRoad", kCard, StageRamp);
    pictures.DefineStaged("portraits/road/Beggar", kCard, StageBeggar);
    for (const CarType type : AllOf<CarType>()) {
        // The type is captured by value because the stage function runs later, when the loop
        // variable is gone. The same holds for the loops below.
        pictures.DefineStaged(BikePortrait(type), {600, 400}, [type](Node& stage) { StageBike(stage, type); });
    }
    for (const CarType type : AllOf<CarType>()) {
        // One picture for each pairing: 3 types in 2 styles would make 6.
        for (const PatrolStyle style : AllOf<PatrolStyle>()) {
            pictures.DefineStaged(PatrolPortrait(type, style), {600, 400},
                                  [type, style](Node& stage) { StagePatrolBike(stage, type, style); });
        }
    }
    // This officer comes from a builder of his own rather than a `Character`, so he goes straight
    // to `StageSitter`.
    pictures.DefineStaged(PatrolRiderPortrait(), {384, 384},
                          [](Node& stage) { StageSitter(stage, BuildPatrolRider(stage.AddChild("Sitter"))); });
    for (const GunModel model : AllOf<GunModel>()) {
        pictures.DefineStaged(GunPortrait(model), {600, 300}, [model](Node& stage) { StageGun(stage, model); });
    }
    for (int index = 0; index < kRiderCount; ++index) {
        pictures.DefineStaged(RiderPortrait(index), {384, 384},
                              [index](Node& stage) { StagePerson(stage, RiderCharacter(index)); });
    }
    for (const PassengerType type : AllOf<PassengerType>()) {
        // Staged just as the riders are, on a smaller square.
        pictures.DefineStaged(PassengerPortrait(type), {256, 256},
                              [type](Node& stage) { StagePerson(stage, PassengerCharacter(type)); });
    }
}

}  // namespace game::art
