#pragma once
// The one way code reaches the user: notices, questions, message boxes and the
// answers of file dialogs. The programs install the real implementation (Qt);
// tests install ScriptedDialogs, so every path that shows a box runs without a
// display. Until something is installed, notices go to stderr and every
// question and file dialog is answered with cancel.

#include <string>

namespace velmora {

// The answer of a question in the confirmation dialog.
enum AskAnswer : int { AnswerConfirm = 1, AnswerCancel = 2 };

enum class MessageButtons { Ok, YesNo, OkCancel };
enum class MessageResult { Ok, Cancel, Yes, No };

// The answer of a message box that nobody answers: No, Cancel, or Ok when Ok
// is the only button.
MessageResult UnansweredResult(MessageButtons buttons);

struct FileDialogOptions {
  std::string title;
  std::string filter;      // "description|pattern|description|pattern..."
  int filterIndex = 1;     // 1-based
  // Appended (with ".") to a name without extension when the chosen entry's
  // first pattern names no extension of its own ("*.*"); otherwise that
  // extension is.
  std::string defaultExt;
  std::string fileName;
};

struct FileDialogResult {
  bool accepted = false;
  std::string fileName;
  int filterIndex = 1;  // 1-based, the entry the user chose
};

class UserDialogs {
 public:
  virtual ~UserDialogs() = default;

  // A notice: the application title as caption, one OK button.
  virtual void ShowText(const std::string& text) = 0;
  // A message box with a caption of its own ("Error", the delete question).
  virtual MessageResult MessageBox(const std::string& text, const std::string& caption,
                                   MessageButtons buttons) = 0;
  // A question: AnswerConfirm or AnswerCancel (closing the dialog cancels).
  virtual int AskText(const std::string& text, const std::string& title) = 0;
  virtual FileDialogResult OpenFile(const FileDialogOptions& options) = 0;
  virtual FileDialogResult SaveFile(const FileDialogOptions& options) = 0;
};

// The installed implementation (never null).
UserDialogs& Dialogs();
// Installs `dialogs` (not owned; nullptr restores the unattended default) and
// returns the one it replaces.
UserDialogs* InstallDialogs(UserDialogs* dialogs);

}  // namespace velmora
