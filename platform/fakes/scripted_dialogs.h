// Headless dialogs: each modal dialog is answered from a script (what the
// user types, ticks and which button ends it), and what it showed when it
// ran is recorded. The monitor keeps the item texts it was given.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/services.h"

namespace platform {

struct DialogAnswer {
  int dialog;                          // the template id the answer is for
  std::map<int, std::string> typed;    // entries whose text the user replaces
  std::map<int, bool> ticked;          // check boxes and radio buttons set or cleared
  int button = kDialogDismissed;       // the button that ends it
};

// A dialog as it was when it ran.
struct ShownDialog {
  int dialog;
  WindowHost *owner;
  std::map<int, std::string> texts;
  std::map<int, bool> checked;
};

class ScriptedDialogs final : public DialogService {
 public:
  void answer(DialogAnswer answer) { answers_.push_back(std::move(answer)); }

  std::unique_ptr<Dialog> loadDialog(const DialogTemplate &dialog, WindowHost *owner) override;
  void openMonitor(const DialogTemplate &dialog) override;

  const std::vector<ShownDialog> &shown() const { return shown_; }
  // Dialogs that ran without an answer for them, or with one for another
  // template (they were dismissed).
  const std::vector<int> &unanswered() const { return unanswered_; }
  std::size_t pendingAnswers() const { return answers_.size() - next_; }

  // The text the monitor shows in an item ("" when never set).
  std::string monitorText(int item) const;
  int monitorId() const { return monitorId_; }

 private:
  friend class ScriptedDialog;
  std::vector<DialogAnswer> answers_;
  std::size_t next_ = 0;
  std::vector<ShownDialog> shown_;
  std::vector<int> unanswered_;
  int monitorId_ = 0;
  mutable std::mutex monitorLock_;
  std::map<int, std::string> monitor_;
  static void monitorSetItemText(void *monitor, int item, const char *text);
};

}  // namespace platform
