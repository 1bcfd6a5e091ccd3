/*
 * Records every dialog call in `shown`, in order, and answers each call from the queue for its
 * kind. An empty queue gives UnansweredResult(buttons) for boxes, AnswerCancel for questions and
 * an empty FileDialogResult for file dialogs. The constructor installs the object and the
 * destructor puts back the one it replaced, so nested instances must end in reverse order of
 * creation.
 */
#include "tests/support/scripted_dialogs.h"

#include <utility>

namespace velmora {
namespace {

// Answers are taken first in, first out, and each is used once.
template <class Answer>
Answer NextAnswer(std::deque<Answer>& answers, Answer unanswered) {
  if (answers.empty()) return unanswered;
  Answer answer = std::move(answers.front());
  answers.pop_front();
  return answer;
}

}  // namespace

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
  return NextAnswer(boxAnswers, UnansweredResult(buttons));
}

int ScriptedDialogs::AskText(const std::string& text, const std::string& title) {
  shown.push_back({"ask", text, title});
  return NextAnswer(askAnswers, static_cast<int>(AnswerCancel));
}

// Open and save dialogs share this one record: the kind, the file name and the title go into
// `shown`, and the full options go into fileDialogs.
FileDialogResult ScriptedDialogs::FileDialog(const char* kind, const FileDialogOptions& options) {
  shown.push_back({kind, options.fileName, options.title});
  fileDialogs.push_back(options);
  return NextAnswer(fileAnswers, FileDialogResult{});
}

FileDialogResult ScriptedDialogs::OpenFile(const FileDialogOptions& options) { return FileDialog("open", options); }

FileDialogResult ScriptedDialogs::SaveFile(const FileDialogOptions& options) { return FileDialog("save", options); }

}  // namespace velmora
