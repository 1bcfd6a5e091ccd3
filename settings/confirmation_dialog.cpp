#include "settings/confirmation_dialog.h"

#include "toolkit/core/code_page.h"
#include "toolkit/core/ui_texts.h"
#include "toolkit/core/user_dialogs.h"

namespace velmora {

ConfirmationDialog::ConfirmationDialog()
    : confirmButton(std::make_unique<TButton>(this)),
      cancelButton(std::make_unique<TButton>(this)),
      questionLabel(std::make_unique<TLabel>(this)) {
  SetBounds(0, 0, 302, 154);
  SetPosition(poScreenCenter);
  SetBorderIcons(0);

  questionLabel->SetAutoSize(false);
  questionLabel->SetAlign(alTop);
  questionLabel->SetHeight(65);
  questionLabel->SetColor(clWhite);
  questionLabel->SetAlignment(taCenter);
  questionLabel->SetWordWrap(true);
  questionLabel->SetFontHeight(13);

  confirmButton->SetBounds(40, 80, 75, 25);
  confirmButton->SetCaption(SourceText("确认"));
  confirmButton->OnClick = [this] { ConfirmButtonClick(); };
  cancelButton->SetBounds(168, 80, 75, 25);
  cancelButton->SetCaption(SourceText("取消"));
  cancelButton->SetModalResult(AnswerCancel);

  OnActivate = [this] { FormActivate(); };
}

void ConfirmationDialog::FormActivate() {
  confirmButton->SetCaption(UiText(TextKey::confirmbtn));
  cancelButton->SetCaption(UiText(TextKey::cancelbtn));
}

void ConfirmationDialog::ConfirmButtonClick() { SetModalResult(AnswerConfirm); }

int ShowConfirmation(ConfirmationDialog& dialog, const std::string& text, const std::string& title) {
  dialog.SetCaption(title);
  dialog.questionLabel->SetCaption(text);
  // The window keeps the focus where the last answer left it; Enter alone
  // must confirm each question.
  dialog.confirmButton->SetFocus();
  // Callers that stop only on AnswerCancel must never go on when the dialog
  // ended some other way.
  return dialog.ShowModal() == AnswerConfirm ? AnswerConfirm : AnswerCancel;
}

int FullEditionDialogs::AskText(const std::string& text, const std::string& title) {
  return dialog_ ? ShowConfirmation(*dialog_, text, title) : AnswerCancel;
}

}  // namespace velmora
