#pragma once
// The confirmation dialog of the full edition: a question under a caption,
// with a confirm and a cancel button, shown modally.

#include <memory>
#include <string>

#include "toolkit/ui/button.h"
#include "toolkit/ui/form.h"
#include "toolkit/ui/label.h"
#include "toolkit/ui/qt_user_dialogs.h"

namespace velmora {

class ConfirmationDialog : public TForm {
 public:
  ConfirmationDialog();

  std::unique_ptr<TButton> confirmButton;  // confirm: modal result 1
  std::unique_ptr<TButton> cancelButton;  // cancel: modal result 2
  std::unique_ptr<TLabel> questionLabel;    // the question

  // Takes the button captions of the current language on every activation.
  void FormActivate();
  void ConfirmButtonClick();
};

// Shows `text` under the caption `title` in `dialog` and returns its modal
// result: AnswerConfirm, or AnswerCancel for the cancel button or a closed
// dialog.
int ShowConfirmation(ConfirmationDialog& dialog, const std::string& text, const std::string& title);

// The full edition's user dialogs: questions go to the confirmation dialog.
class FullEditionDialogs : public QtUserDialogs {
 public:
  // Questions go to `dialog` (not owned) from now on; without one, or after
  // nullptr, every question is answered AnswerCancel.
  void Use(ConfirmationDialog* dialog) { dialog_ = dialog; }
  int AskText(const std::string& text, const std::string& title) override;

 private:
  ConfirmationDialog* dialog_ = nullptr;
};

}  // namespace velmora
