#pragma once
// The one application object that form tests need, created on first use and
// kept until the test program ends.

#include "toolkit/ui/application.h"

namespace velmora::test {

inline void EnsureApplication() {
  static int argc = 1;
  static char name[] = "settings_test";
  static char* argv[] = {name, nullptr};
  static TApplication* application = new TApplication(argc, argv);
  application->SetTitle("Velmora II");
}

}  // namespace velmora::test
