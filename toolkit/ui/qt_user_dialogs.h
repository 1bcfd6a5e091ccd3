#pragma once
// The user dialogs of the programs: Qt message boxes and file dialogs. An
// edition with a confirmation dialog of its own derives from it and
// overrides AskText.

#include "toolkit/core/user_dialogs.h"

class QWidget;

namespace velmora {

class QtUserDialogs : public UserDialogs {
 public:
  // The application title as caption, one OK button.
  void ShowText(const std::string& text) override;
  MessageResult MessageBox(const std::string& text, const std::string& caption,
                           MessageButtons buttons) override;
  // A question box with OK and Cancel: OK confirms, anything else cancels.
  int AskText(const std::string& text, const std::string& title) override;
  FileDialogResult OpenFile(const FileDialogOptions& options) override;
  FileDialogResult SaveFile(const FileDialogOptions& options) override;

 protected:
  // The window that boxes are centred over: the active one, if any.
  static QWidget* BoxParent();
};

}  // namespace velmora
