/*
 * Answers modal dialogs from a script and keeps the monitor's texts in a map. A ScriptedDialog
 * starts with its template's texts; the dialog routine fills it, run records that state and
 * applies the next answer, and the routine then queries the result. The dialogs share the script
 * position in ScriptedDialogs, so answers must be queued in the order the dialogs run.
 */
#include "platform/fakes/scripted_dialogs.h"

#include <cstdio>

#include "store/status.h"

namespace platform {

class ScriptedDialog final : public Dialog {
 public:
  ScriptedDialog(ScriptedDialogs &owner, const DialogTemplate &dialog, WindowHost *host)
      : owner_(owner), template_(dialog), host_(host) {
    for (const DialogItem &item : dialog.items) texts_[item.id] = item.text ? item.text : "";
  }

  void setText(int item, std::string_view text) override { texts_[item] = text; }
  void setShort(int item, int value) override { texts_[item] = std::to_string(value); }
  std::string text(int item, std::size_t limit) override { return texts_[item].substr(0, limit); }
  bool queryShort(int item, short &value) override { return parseShort(texts_[item], value); }
  void setChecked(int item, bool checked) override {
    if (checked) {
      // An automatic radio button clears the others of its group.
      const DialogItem *radio = findDialogItem(template_, item);
      // The whole group is cleared, this button included, and the line after the block sets it
      // again. Clearing a button leaves the others alone.
      if (radio && radio->kind == ItemKind::Radio) {
        for (const DialogItem &other : template_.items) {
          if (other.kind == ItemKind::Radio && other.group == radio->group) checks_[other.id] = false;
        }
      }
    }
    checks_[item] = checked;
  }
  bool checked(int item) override { return checks_[item]; }

  int run() override {
    // Recorded before the answer is applied, so tests see what the routine filled in, not what the
    // user typed.
    owner_.shown_.push_back({template_.id, host_, texts_, checks_});
    // A mismatch does not use up the answer: with answers for 7 then 9, running dialog 9 first
    // dismisses it, and 7 stays next.
    if (owner_.next_ >= owner_.answers_.size() ||
        owner_.answers_[owner_.next_].dialog != template_.id) {
      owner_.unanswered_.push_back(template_.id);
      return kDialogDismissed;
    }
    const DialogAnswer &answer = owner_.answers_[owner_.next_++];
    for (const auto &[item, text] : answer.typed) texts_[item] = text;
    // Applied in ascending id order: if radio buttons 5 and 6 of one group are both ticked, 6 ends
    // up on.
    for (const auto &[item, on] : answer.ticked) setChecked(item, on);
    return answer.button;
  }

 private:
  ScriptedDialogs &owner_;
  // Held by reference, so the template must outlive the dialog.
  const DialogTemplate &template_;
  WindowHost *host_;
  std::map<int, std::string> texts_;
  std::map<int, bool> checks_;
};

std::unique_ptr<Dialog> ScriptedDialogs::loadDialog(const DialogTemplate &dialog,
                                                    WindowHost *owner) {
  return std::make_unique<ScriptedDialog>(*this, dialog, owner);
}

void ScriptedDialogs::openMonitor(const DialogTemplate &dialog) {
  monitorId_ = dialog.id;
  {
    const std::lock_guard<std::mutex> hold(monitorLock_);
    for (const DialogItem &item : dialog.items) monitor_[item.id] = item.text ? item.text : "";
  }
  // Hooked up after the template texts are in place, so that these cannot overwrite an update.
  MonitorSetItemText = &ScriptedDialogs::monitorSetItemText;
  hwndMess = this;
}

void ScriptedDialogs::monitorSetItemText(void *monitor, int item, const char *text) {
  // Relies on monitor being the ScriptedDialogs pointer that openMonitor put in hwndMess.
  auto *self = static_cast<ScriptedDialogs *>(monitor);
  const std::lock_guard<std::mutex> hold(self->monitorLock_);
  self->monitor_[item] = text;
}

std::string ScriptedDialogs::monitorText(int item) const {
  const std::lock_guard<std::mutex> hold(monitorLock_);
  auto it = monitor_.find(item);
  return it == monitor_.end() ? std::string() : it->second;
}

}  // namespace platform
