/*
 * Replaces the installed dialogs while an object lives: each call is logged in `shown` with its
 * kind, and its answer comes from the front of the matching queue, or a default when that queue is
 * empty.
 */
#include "toolkit/core/scripted_dialogs.h"

namespace velmora {

// The destructor installs the previous dialogs again, so nested objects must end in reverse order
// of their making.
ScriptedDialogs::ScriptedDialogs() : previous_(InstallDialogs(this)) {}

ScriptedDialogs::~ScriptedDialogs() { InstallDialogs(previous_); }

std::vector<std::string> ScriptedDialogs::Notices() const {
  std::vector<std::string> texts;
  for (const Shown& s : shown)
    if (s.kind == "notice") texts.push_back(s.text);
  return texts;
}

void ScriptedDialogs::ShowText(const std::string& text) { shown.push_back({"notice", text, ""}); }

MessageResult ScriptedDialogs::MessageBox(const std::string& text, const std::string& caption,
                                          MessageButtons buttons) {
  shown.push_back({"box", text, caption});
  if (!boxAnswers.empty()) {
    MessageResult answer = boxAnswers.front();
    boxAnswers.pop_front();
    return answer;
  }
  // With no scripted answer, the refusing button: No for YesNo, Cancel for OkCancel, otherwise Ok.
  return buttons == MessageButtons::YesNo ? MessageResult::No
         : buttons == MessageButtons::OkCancel ? MessageResult::Cancel
                                               : MessageResult::Ok;
}

int ScriptedDialogs::AskText(const std::string& text, const std::string& title) {
  shown.push_back({"ask", text, title});
  if (askAnswers.empty()) return AnswerCancel;
  int answer = askAnswers.front();
  askAnswers.pop_front();
  return answer;
}

FileDialogResult ScriptedDialogs::OpenFile(const FileDialogOptions& options) {
  shown.push_back({"open", options.fileName, options.title});
  // Open and save dialogs share one answer queue; their full options are kept in call order in
  // fileDialogs.
  fileDialogs.push_back(options);
  if (fileAnswers.empty()) return {};
  FileDialogResult answer = fileAnswers.front();
  fileAnswers.pop_front();
  return answer;
}

FileDialogResult ScriptedDialogs::SaveFile(const FileDialogOptions& options) {
  shown.push_back({"save", options.fileName, options.title});
  fileDialogs.push_back(options);
  if (fileAnswers.empty()) return {};
  FileDialogResult answer = fileAnswers.front();
  fileAnswers.pop_front();
  return answer;
}

}  // namespace velmora
