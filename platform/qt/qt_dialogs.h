// Dialogs on Qt: built from their templates (every item's object name is
// its numeric id), modal dialogs, the modeless results monitor, message
// boxes and the screen's colour count.
#pragma once

#include <QDialog>
#include <map>

#include "platform/services.h"

class QButtonGroup;

namespace platform::qt {

// The widgets of a template placed in dialog units on a QDialog.
class DialogWidgets {
 public:
  DialogWidgets(QDialog &dialog, const DialogTemplate &layout);
  QWidget *item(int id) const;
  void setText(int id, std::string_view text);
  std::string text(int id) const;
  void setChecked(int id, bool checked);
  bool checked(int id) const;

 private:
  std::map<int, QWidget *> items_;
  std::map<int, QButtonGroup *> groups_;  // radio group of each radio id
};

class QtDialogs final : public DialogService {
 public:
  std::unique_ptr<Dialog> loadDialog(const DialogTemplate &dialog, WindowHost *owner) override;
  void openMonitor(const DialogTemplate &dialog) override;
  // The monitor dialog, null before openMonitor.
  QDialog *monitor() const;
  // Takes the monitor down (hwndMess null); later item texts go nowhere.
  void closeMonitor();
};

class QtMessageBoxes final : public MessageBoxService {
 public:
  int messageBox(WindowHost *owner, std::string_view text, std::string_view title,
                 MessageButtons buttons, MessageIcon icon) override;
};

class QtScreen final : public ScreenInfo {
 public:
  long colorCount() override;
};

}  // namespace platform::qt
