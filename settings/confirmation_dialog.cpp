#include "settings/confirmation_dialog.h"

#include "toolkit/core/code_page.h"
#include "toolkit/core/ui_texts.h"
#include "toolkit/core/user_dialogs.h"

namespace velmora {

TFormMessage::TFormMessage()
    : Button1(std::make_unique<TButton>(this)),
      Button2(std::make_unique<TButton>(this)),
      Label1(std::make_unique<TLabel>(this)) {
  SetBounds(0, 0, 302, 154);
  SetPosition(poScreenCenter);
  SetBorderIcons(0);

  Label1->SetAutoSize(false);
  Label1->SetAlign(alTop);
  Label1->SetHeight(65);
  Label1->SetColor(clWhite);
  Label1->SetAlignment(taCenter);
  Label1->SetWordWrap(true);
  Label1->SetFontHeight(13);

  Button1->SetBounds(40, 80, 75, 25);
  Button1->SetCaption(SourceText("确认"));
  Button1->OnClick = [this] { Button1Click(); };
  Button2->SetBounds(168, 80, 75, 25);
  Button2->SetCaption(SourceText("取消"));
  Button2->SetModalResult(AnswerCancel);

  OnActivate = [this] { FormActivate(); };
}

void TFormMessage::FormActivate() {
  Button1->SetCaption(UiText(TextKey::confirmbtn));
  Button2->SetCaption(UiText(TextKey::cancelbtn));
}

void TFormMessage::Button1Click() { SetModalResult(AnswerConfirm); }

int ShowConfirmation(TFormMessage& dialog, const std::string& text, const std::string& title) {
  dialog.SetCaption(title);
  dialog.Label1->SetCaption(text);
  // The window keeps the focus where the last answer left it; Enter alone
  // must confirm each question.
  dialog.Button1->SetFocus();
  // Callers that stop only on AnswerCancel must never go on when the dialog
  // ended some other way.
  return dialog.ShowModal() == AnswerConfirm ? AnswerConfirm : AnswerCancel;
}

int ConfirmationDialogs::AskText(const std::string& text, const std::string& title) {
  return dialog_ ? ShowConfirmation(*dialog_, text, title) : AnswerCancel;
}

}  // namespace velmora
