// The transfer-only edition's languages: the built-in texts, which the
// start-up installs, know Chinese (0) and English (1); there is no selector.

#include "app/main_form.h"

namespace velmora {

bool TForm1::OpenTexts() { return true; }

TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
}

int TForm1::StartLanguage(int storedIndex) {
  const int index = storedIndex == 0 ? 0 : 1;
  FollowLanguage(index);
  return index;
}

void TForm1::ApplyEditionCaptions() {}

void TForm1::EnableEditionControls(bool) {}

}  // namespace velmora
