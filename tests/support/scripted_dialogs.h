#pragma once
// A UserDialogs for tests: records everything shown and answers from queues.
// An answer that was not queued is cancel (and a file dialog is cancelled).

#include <deque>
#include <string>
#include <vector>

#include "toolkit/core/user_dialogs.h"

namespace velmora {

class ScriptedDialogs : public UserDialogs {
 public:
  struct Shown {
    std::string kind;  // "notice", "box", "ask", "open", "save"
    std::string text;
    std::string caption;
  };

  // Installs itself for its lifetime and restores the previous one after.
  ScriptedDialogs();
  ~ScriptedDialogs() override;
  ScriptedDialogs(const ScriptedDialogs&) = delete;
  ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

  std::deque<int> askAnswers;
  std::deque<MessageResult> boxAnswers;
  std::deque<FileDialogResult> fileAnswers;

  std::vector<Shown> shown;
  std::vector<FileDialogOptions> fileDialogs;  // what each file dialog was opened with

  // The texts of the notices shown, in order.
  std::vector<std::string> Notices() const;

  void ShowText(const std::string& text) override;
  MessageResult MessageBox(const std::string& text, const std::string& caption,
                           MessageButtons buttons) override;
  int AskText(const std::string& text, const std::string& title) override;
  FileDialogResult OpenFile(const FileDialogOptions& options) override;
  FileDialogResult SaveFile(const FileDialogOptions& options) override;

 private:
  FileDialogResult FileDialog(const char* kind, const FileDialogOptions& options);

  UserDialogs* previous_;
};

}  // namespace velmora
