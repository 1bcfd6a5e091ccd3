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

class TFormMessage : public TForm {
 public:
  TFormMessage();

  std::unique_ptr<TButton> Button1;  // confirm: modal result 1
  std::unique_ptr<TButton> Button2;  // cancel: modal result 2
  std::unique_ptr<TLabel> Label1;    // the question

  // Takes the button captions of the current language on every activation.
  void FormActivate();
  void Button1Click();
};

// Shows `text` under the caption `title` in `dialog` and returns its modal
// result: AnswerConfirm, or AnswerCancel for the cancel button or a closed
// dialog.
int ShowConfirmation(TFormMessage& dialog, const std::string& text, const std::string& title);

// The full edition's user dialogs: questions go to the confirmation dialog.
class ConfirmationDialogs : public QtUserDialogs {
 public:
  // Questions go to `dialog` (not owned) from now on; without one, or after
  // nullptr, every question is answered AnswerCancel.
  void Use(TFormMessage* dialog) { dialog_ = dialog; }
  int AskText(const std::string& text, const std::string& title) override;

 private:
  TFormMessage* dialog_ = nullptr;
};

}  // namespace velmora
