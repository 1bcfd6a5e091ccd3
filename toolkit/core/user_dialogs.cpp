/*
 * Keeps the one process-wide UserDialogs pointer behind Dialogs() and InstallDialogs. It starts at
 * a built-in implementation that answers without any user.
 */
#include "toolkit/core/user_dialogs.h"

#include <cstdio>

namespace velmora {
namespace {

// Answers when no user can: notices go to stderr, everything else cancels.
class UnattendedDialogs : public UserDialogs {
 public:
  void ShowText(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
  MessageResult MessageBox(const std::string& text, const std::string& caption,
                           MessageButtons buttons) override {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    // The printed box still needs an answer, so it takes the refusing one: a YesNo question gets
    // No.
    return UnansweredResult(buttons);
  }
  int AskText(const std::string&, const std::string&) override { return AnswerCancel; }
  FileDialogResult OpenFile(const FileDialogOptions&) override { return {}; }
  FileDialogResult SaveFile(const FileDialogOptions&) override { return {}; }
};

UnattendedDialogs unattended;
// Points at the built-in object from the start, so Dialogs() has something to return before
// anything is installed.
UserDialogs* installed = &unattended;

}  // namespace

MessageResult UnansweredResult(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::YesNo:
      return MessageResult::No;
    case MessageButtons::OkCancel:
      return MessageResult::Cancel;
    default:
      return MessageResult::Ok;
  }
}

UserDialogs& Dialogs() { return *installed; }

UserDialogs* InstallDialogs(UserDialogs* dialogs) {
  // The built-in default comes back as nullptr, so passing the returned value back in restores the
  // previous state. Install A returns null, install B returns A, and installing null returns B and
  // reverts to the default.
  UserDialogs* previous = installed == &unattended ? nullptr : installed;
  installed = dialogs ? dialogs : &unattended;
  return previous;
}

}  // namespace velmora
