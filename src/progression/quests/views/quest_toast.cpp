/*
 * Shows one text at a time on a slab that slides up from the bottom edge, and queues the rest.
 * `Activate` shows the slab and sets a timer; the timer's trigger starts the slide out, whose end
 * calls `Deactivate`, and that hides the slab and leads to the next queued text. One template
 * builds both kinds of toast, which differ in sound, in pause and in who feeds them.
 */
#include "progression/quests/views/quest_toast.h"

#include "engine/audio/audio.h"
#include "foundation/text/texts.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/widgets/celebration.h"
#include "progression/quests/quest_manager.h"

namespace game {
namespace {

using namespace theme;

constexpr float kPauseBetweenToasts = 0.1f;

template <class Toast>
Toast& BuildToast(Node& parent) {
    using engine::Clip;
    using engine::Ease;
    // Under the pages, since a crash can finish a quest and a pause holds the toast.
    Node& canvas = AddCanvas(parent, "QuestToasts", order::kScenePage - 1);
    // Between the speed dial and the wheelie button, whose key badge reaches 362 in from the right: the top belongs
    // to fines and warnings.
    Node& slab = AddRect(canvas, "Toast", Inside(anchor::kBottom, {4, 26}, {500, 92}));
    slab.SetActive(false);
    Confetti& confetti = AddConfetti(slab, {224, 0});
    AddShadow(slab, 46);
    AddImage(slab, "Face", Fill(),
             {.Tint = Rgb(0x33994F), .BottomTint = kGreen, .Radius = 46, .Edge = 3, .EdgeColor = kCream});
    AddText(slab, "Title", Fill(22, 8, 98, 52), Text("quests.toast"), Right(Sized(kNumber, 22)));
    Label& text = AddText(slab, "Quest", Fill(22, 38, 98, 8), {}, Right(Sized(kBody, 26)));
    Node& seal = AddPicture(slab, "Seal", At(anchor::kRight, {-44, 0}, {104, 104}), "progression/seal").GetNode();
    AddStampMotion(seal, 0.25f, [&confetti] { confetti.Burst(26, 170); });

    auto& motion = slab.Add<Animator>();
    auto& toast = canvas.Add<Toast>(QuestToast::View{slab, motion, text});
    const Vec3 in = slab.LocalPosition();
    // The slab's top edge is 26 + 92 = 118 above the bottom, so a drop of 150 takes it wholly out
    // of view.
    const Vec3 out = in - Vec3(0, 150, 0);
    Clip coming = Clip::Once(0.35f).Move(slab, {{0, out}, {0.35f, in, Ease::Overshoot}});
    // Decided at compile time: only a toast type with a public `PlaySound` gets the sound event.
    if constexpr (requires { toast.PlaySound(); }) coming.Event(0.1f, [&toast] { toast.PlaySound(); });
    motion.AddState("Coming", std::move(coming));
    motion.AddState("Going", Clip::Once(0.3f).Move(slab, {{0, in}, {0.3f, out, Ease::In}}).Event(0.3f, [&toast] {
        toast.Deactivate();
    }));
    motion.AddTransition("Coming", "Going").OnTrigger("goout");
    return toast;
}

}  // namespace

void QuestToast::Activate(std::string text) {
    if (IsActive()) return queue_.push_back(std::move(text));
    view_.DescText.SetText(std::move(text));
    view_.Toast.SetActive(true);
    // The stay includes the slide in: with 2.6 s the slab comes to rest at 0.35 s, starts to leave
    // at 2.6 s and reaches `Deactivate` at about 2.9 s.
    After(stayTime, [this] { view_.Motion.SetTrigger("goout"); });
}

void QuestToast::_CheckQueue() {
    // A new text may have taken the toast during the notifier's pause; the queued one then waits
    // for the next `Deactivate`.
    if (queue_.empty() || IsActive()) return;
    Activate(queue_.front());
    queue_.pop_front();
}

void QuestDoneNotifier::Start() {
    QuestManager::Instance().OnQuestDone.Subscribe(
        *this, [this](const Quest& quest) { Activate(quest.GetDescriptionText()); });
}

void QuestDoneNotifier::Deactivate() {
    Hide();
    After(kPauseBetweenToasts, [this] { _CheckQueue(); });
}

void QuestDoneNotifier::PlaySound() const { engine::PlaySound("effects/quest_done"); }

void QuestCompleteWindow::Deactivate() {
    Hide();
    _CheckQueue();
}

QuestDoneNotifier& BuildQuestDoneNotifier(Node& parent) { return BuildToast<QuestDoneNotifier>(parent); }

QuestCompleteWindow& BuildQuestCompleteWindow(Node& parent) { return BuildToast<QuestCompleteWindow>(parent); }

}  // namespace game
