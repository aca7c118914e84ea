#pragma once

#include <deque>
#include <string>

#include "foundation/vocabulary.h"

namespace game {

/// A toast that shows its texts one after another.
class QuestToast : public Component {
public:
    struct View {
        Node& Toast;       ///< Not the component's own node, since it is hidden between texts.
        Animator& Motion;  ///< The trigger "goout" ends in `Deactivate`.
        Label& DescText;
    };

    /// `text` is in display form.
    void Activate(std::string text);
    virtual void Deactivate() = 0;
    bool IsActive() const { return view_.Toast.IsActive(); }

    float stayTime = 2.6f;  ///< Game seconds on screen.

protected:
    explicit QuestToast(const View& view) : view_(view) {}

    void Hide() { view_.Toast.SetActive(false); }
    void _CheckQueue();

private:
    View view_;
    std::deque<std::string> queue_;
};

/// Announces each quest in the moment that the quest book completes it.
class QuestDoneNotifier : public QuestToast {
public:
    explicit QuestDoneNotifier(const View& view) : QuestToast(view) {}

    void Deactivate() override;
    void PlaySound() const;

private:
    void Start() override;
};

/// The same toast for any text: silent, and with no pause between two.
class QuestCompleteWindow : public QuestToast {
public:
    explicit QuestCompleteWindow(const View& view) : QuestToast(view) {}

    void Deactivate() override;
};

/// Each adds a canvas of its own, and needs no further wiring. Keep `parent` shown.
QuestDoneNotifier& BuildQuestDoneNotifier(Node& parent);
QuestCompleteWindow& BuildQuestCompleteWindow(Node& parent);

}  // namespace game
