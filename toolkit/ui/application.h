#pragma once
// The application object: owns the Qt application and the forms made by
// CreateForm, knows the title that notices carry, and runs the event loop
// until the main form (the first one created) closes.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/core/user_dialogs.h"
#include "toolkit/ui/form.h"

class QApplication;

namespace velmora {

class TApplication {
 public:
  // Creates the Qt application and then sets LC_NUMERIC to "C", which Qt set
  // from the environment, so printf-style number formats write ".".
  TApplication(int& argc, char** argv);
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title) { title_ = title; }

  // Constructs a T, stores it in `reference` and only then raises its
  // OnCreate, so the create handler can already reach the form through its
  // global pointer. The first form created is the main form.
  template <class T>
  void CreateForm(T*& reference) {
    auto form = std::make_unique<T>();
    reference = form.get();
    Adopt(std::move(form)).DoCreate();
  }

  // Constructs a T from `args`, keeps it for the application's life, raises
  // its OnCreate and returns it.
  template <class T, class... Args>
  T& CreateForm(Args&&... args) {
    auto form = std::make_unique<T>(std::forward<Args>(args)...);
    T& created = *form;
    Adopt(std::move(form)).DoCreate();
    return created;
  }

  TForm* MainForm() const { return mainForm_; }

  // Shows the main form and runs the event loop until it closes; returns the
  // loop's exit code.
  int Run();
  void Terminate();

  MessageResult MessageBox(const std::string& text, const std::string& caption, MessageButtons buttons);

 private:
  TForm& Adopt(std::unique_ptr<TForm> form);

  std::unique_ptr<QApplication> qt_;
  std::string title_;
  std::vector<std::unique_ptr<TForm>> forms_;
  TForm* mainForm_ = nullptr;
};

// The one application object while it exists, else null.
extern TApplication* Application;

// The application's title, or "" without an application object.
std::string ApplicationTitle();

}  // namespace velmora
