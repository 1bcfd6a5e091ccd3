#pragma once
// The main window as start-up builds it for an edition, in a fresh folder
// that stands for the program's folder and holds the edition's delivered
// translation and help files. Dialogs are scripted and the measurement
// settings stubbed; notices are compared with UiText of their key, which
// reads the same texts.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "edition/builtin_texts.h"
#include "edition/edition.h"
#include "tests/support/settings_stub.h"
#include "tests/support/temp_dir.h"
#include "toolkit/core/ini_file.h"
#include "toolkit/core/program_path.h"
#include "toolkit/core/scripted_dialogs.h"
#include "toolkit/core/ui_texts.h"

namespace velmora::test {

// The edition whose records library the test program links (CMake names it).
inline const Edition& kProgramEdition = VELMORA_TEST_EDITION;

// Every line of the record view, in order.
inline std::vector<std::string> ShownLines(const TLineView& view) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < view.Count(); ++i) lines.push_back(view.Line(i));
  return lines;
}

inline bool TextsFromTranslationFiles(const Edition& edition) {
  return edition.texts == EditionTexts::TranslationFiles;
}

class WindowTest : public ::testing::Test {
 protected:
  explicit WindowTest(const Edition& edition) : edition(edition) {
    namespace fs = std::filesystem;
    const fs::path data = VELMORA_DATA_DIR;
    if (TextsFromTranslationFiles(edition)) {
      for (const char* name : {"Language.cfg", "FileType.cfg", "HELP.txt"})
        fs::copy_file(data / name, dir.File(name));
    } else {
      fs::copy_file(data / "transfer" / "HELP.txt", dir.File("HELP.txt"));
      previousTexts = InstallTextSource(&builtinTexts);
    }
    SetProgramPath(dir.File("velmora"));
  }

  ~WindowTest() override {
    form.reset();
    SetProgramPath(previousPath);
    if (!TextsFromTranslationFiles(edition)) InstallTextSource(previousTexts);
  }

  // Constructs the window and runs its create handler, as start-up does.
  TForm1& Start() {
    form = std::make_unique<TForm1>(edition);
    form->DoCreate();
    return *form;
  }

  TIniFile Ini() const { return TIniFile(IniPath()); }
  std::string Panel(int index) { return form->StatusBar1.Panels(index).Text(); }
  std::string Cell(int col, int row) const { return form->StrGrid.Cells(col, row); }
  std::vector<std::string> Notices() const { return dialogs.Notices(); }

  const Edition& edition;
  TempDir dir;
  std::string previousPath = ProgramPath();
  BuiltinTexts builtinTexts;
  const TextSource* previousTexts = nullptr;
  ScriptedDialogs dialogs;
  SettingsStub settings;
  std::unique_ptr<TForm1> form;
};

// The window of the edition the test program was built for.
class MainWindowTest : public WindowTest {
 protected:
  MainWindowTest() : WindowTest(kProgramEdition) {}
};

}  // namespace velmora::test
