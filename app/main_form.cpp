#include "app/main_form.h"

#include "toolkit/ui/application.h"

namespace velmora {

TForm1* Form1 = nullptr;

TForm1::TForm1() {
  SetCaption(ApplicationTitle());
  SetBounds(0, 0, 1000, 640);
  SetPosition(poScreenCenter);
  StatusBar1.AddPanel(200, "Welcome");
  StatusBar1.AddPanel(100, "Total: 0");
  StatusBar1.AddPanel(50);
  Panel1.SetAlign(alClient);
}

TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
}

}  // namespace velmora
