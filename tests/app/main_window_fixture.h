#pragma once
// The main window as start-up builds it for an edition, in a fresh folder
// that stands for the program's folder and holds the edition's delivered
// translation and help files. Dialogs are scripted and the measurement
// settings stubbed; notices are compared with UiText of their TextKey, which
// reads the same texts.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "edition/edition.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/settings_stub.h"
#include "tests/support/temp_dir.h"
#include "toolkit/core/ini_file.h"
#include "toolkit/core/program_path.h"
#include "toolkit/core/ui_texts.h"

namespace velmora::test {

// The editions a window suite runs over: both programs' descriptions.
inline const Edition* const kEditionsUnderTest[] = {&kFullEdition, &kTransferOnlyEdition};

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
    }
    SetProgramPath(dir.File("velmora"));
  }

  ~WindowTest() override {
    form.reset();
    SetProgramPath(previousPath);
  }

  // Constructs the window and runs its create handler, as start-up does.
  MainWindow& Start() {
    form = std::make_unique<MainWindow>(edition);
    form->DoCreate();
    return *form;
  }

  TIniFile Ini() const { return TIniFile(IniPath()); }
  std::string Panel(int index) { return form->statusBar.Panels(index).Text(); }
  std::string Cell(int col, int row) const { return form->dataGrid.Cells(col, row); }
  std::vector<std::string> Notices() const { return dialogs.Notices(); }
  // The key of the notice that a point commit stopped by a coordinate that
  // is not a number ends with.
  TextKey CommitFaultKey() const {
    return edition.commitStopsAtFirstFault ? TextKey::wrong_coord_format : TextKey::wrong_format;
  }

  const Edition& edition;
  TempDir dir;
  std::string previousPath = ProgramPath();
  ScriptedDialogs dialogs;
  SettingsStub settings;
  std::unique_ptr<MainWindow> form;
};

// The window of the full edition, for the suites of that edition alone.
class FullWindowTest : public WindowTest {
 protected:
  FullWindowTest() : WindowTest(kFullEdition) {}
};

// The window of each edition under test, one body for all: TEST_P, and the
// suite instantiated over kEditionsUnderTest, named by EditionName.
class EditionWindowTest : public WindowTest, public ::testing::WithParamInterface<const Edition*> {
 protected:
  EditionWindowTest() : WindowTest(*GetParam()) {}
};

inline std::string EditionName(const ::testing::TestParamInfo<const Edition*>& info) {
  return std::string(info.param->name);
}

}  // namespace velmora::test
