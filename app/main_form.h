#pragma once
// Unit main: the main window TForm1, reached by every other window and by the
// record layer through the global pointer Form1.

#include "toolkit/ui/form.h"
#include "toolkit/ui/panel.h"
#include "toolkit/ui/status_bar.h"

namespace velmora {

class TForm1 : public TForm {
 public:
  TForm1();
  ~TForm1() override;

  // Components, in the order they are created.
  TStatusBar StatusBar1{this};
  TPanel Panel1{this};
};

extern TForm1* Form1;

}  // namespace velmora
