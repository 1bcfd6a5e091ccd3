/*
 * Creates the Qt application, owns every adopted form and runs the event loop. The first form
 * adopted becomes the main form, which Run shows.
 */
#include "toolkit/ui/application.h"

#include <QApplication>

#include <clocale>

namespace velmora {

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv) : qt_(std::make_unique<QApplication>(argc, argv)) {
  std::setlocale(LC_NUMERIC, "C");
  // The main form's close ends the loop, not the last window that hides.
  QApplication::setQuitOnLastWindowClosed(false);
  Application = this;
}

TApplication::~TApplication() {
  while (!forms_.empty()) forms_.pop_back();
  if (Application == this) Application = nullptr;
}

TForm& TApplication::Adopt(std::unique_ptr<TForm> form) {
  forms_.push_back(std::move(form));
  if (!mainForm_) mainForm_ = forms_.back().get();
  return *forms_.back();
}

int TApplication::Run() {
  if (mainForm_) mainForm_->Show();
  return QApplication::exec();
}

void TApplication::Terminate() { QApplication::quit(); }

MessageResult TApplication::MessageBox(const std::string& text, const std::string& caption,
                                       MessageButtons buttons) {
  // Forwards to the installed UserDialogs rather than to Qt directly.
  return Dialogs().MessageBox(text, caption, buttons);
}

std::string ApplicationTitle() { return Application ? Application->Title() : std::string(); }

}  // namespace velmora
