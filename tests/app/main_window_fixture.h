#pragma once
// The main window as start-up builds it, in a fresh folder that stands for
// the program's folder and holds the delivered translation and help files.
// Dialogs are scripted and the measurement settings stubbed; notices are
// compared with UiText of their key, which reads the same texts.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/settings_stub.h"
#include "tests/support/temp_dir.h"
#include "toolkit/core/ini_file.h"
#include "toolkit/core/program_path.h"
#include "toolkit/core/ui_texts.h"

#ifdef VELMORA_TRANSFER_EDITION
#include "edition/builtin_texts.h"
#endif

namespace velmora::test {

// Every line of the record view, in order.
inline std::vector<std::string> ShownLines(const TLineView& view) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < view.Count(); ++i) lines.push_back(view.Line(i));
  return lines;
}

class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() {
    namespace fs = std::filesystem;
    const fs::path data = VELMORA_DATA_DIR;
#ifdef VELMORA_TRANSFER_EDITION
    fs::copy_file(data / "transfer" / "HELP.txt", dir.File("HELP.txt"));
    previousTexts = InstallTextSource(&builtinTexts);
#else
    for (const char* name : {"Language.cfg", "FileType.cfg", "HELP.txt"})
      fs::copy_file(data / name, dir.File(name));
#endif
    SetProgramPath(dir.File("velmora"));
  }

  ~MainWindowTest() override {
    form.reset();
    SetProgramPath(previousPath);
#ifdef VELMORA_TRANSFER_EDITION
    InstallTextSource(previousTexts);
#endif
  }

  // Constructs the window and runs its create handler, as start-up does.
  TForm1& Start() {
    form = std::make_unique<TForm1>();
    Form1 = form.get();
    form->DoCreate();
    return *form;
  }

  TIniFile Ini() const { return TIniFile(IniPath()); }
  std::string Panel(int index) { return form->StatusBar1.Panels(index).Text(); }
  std::string Cell(int col, int row) const { return form->StrGrid.Cells(col, row); }
  std::vector<std::string> Notices() const { return dialogs.Notices(); }

  TempDir dir;
  std::string previousPath = ProgramPath();
#ifdef VELMORA_TRANSFER_EDITION
  BuiltinTexts builtinTexts;
  const TextSource* previousTexts = nullptr;
#endif
  ScriptedDialogs dialogs;
  SettingsStub settings;
  std::unique_ptr<TForm1> form;
};

}  // namespace velmora::test
