#pragma once
// The road window and its four entry dialogs as the program creates them,
// with a translation table in which every text is its key (a question shows
// stem_desc), so a test sees which notice or question appeared. Entry dialogs
// are answered from `entries`: each answer is typed into the dialog's inputs
// in the order of its table and submitted (an empty answer leaves the
// dialog); the element dialog takes its type and side as item indexes.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "road/windows/road_window.h"
#include "settings/translation_table.h"
#include "tests/settings/translation_files.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"
#include "toolkit/core/program_path.h"
#include "toolkit/core/ui_texts.h"

namespace velmora::test {

// Two languages with the same texts: selecting the second shows the English
// of the texts the file has no key for.
inline std::string KeyTable() {
  std::string table = "KEY\tEN\tEN\n";
  const auto add = [&table](const std::string& key) { table += key + "\t" + key + "\t" + key + "\n"; };
  for (TextKey key : AllTextKeys()) {
    const TextKind kind = KindOf(key);
    const bool asked = kind == TextKind::Text || kind == TextKind::Notice || kind == TextKind::Question ||
                       kind == TextKind::Caption;
    if (asked && key != TextKey::app_title && key != TextKey::no_helptext) add(std::string(TextFileKey(key)));
  }
  return table;
}

class RoadWindowTest : public ::testing::Test {
 protected:
  RoadWindowTest() : previousProgram_(ProgramPath()) {
    folder.Write("Language.cfg", KeyTable());
    folder.Write("FileType.cfg",
                 "[OPEN_PHI_FILTER]\nEN=PHI|*.PHI\n[OPEN_SEC_FILTER]\nEN=SEC|*.SEC\n"
                 "[OPEN_PVI_FILTER]\nEN=PVI|*.PVI\n[OPEN_PILE_FILTER]\nEN=CSV|*.csv\n");
    folder.Write("HELP.txt", "");
    SetProgramPath(folder.File("velmora"));
    table = std::make_unique<TranslationTable>();
    table->SelectLanguage(0);
    texts = std::make_unique<InstalledTableTexts>(*table);

    window = std::make_unique<RoadWindow>();
    window->ShowEntryDialog = [this](TForm& dialog) { return Answer(dialog); };
  }

  ~RoadWindowTest() override { SetProgramPath(previousProgram_); }

  // Makes `tab` the active tab, the one every button works on.
  void OnTab(int tab) { window->tabs.SetActivePageIndex(tab); }

  void AppendOn(int tab, std::vector<std::string> answer) {
    OnTab(tab);
    entries.push_back(std::move(answer));
    window->AppendButtonClick();
  }

  void EnterElementChain() {
    // Line, entry clothoid, arc of radius 100 turning right, exit clothoid, line.
    AppendOn(1, {"0", "0", "0", "50", "0", "1000", "2000"});
    AppendOn(1, {"2", "0", "0", "20", "0", "", ""});
    AppendOn(1, {"1", "100", "100", "30", "1", "", ""});
    AppendOn(1, {"2", "0", "0", "20", "0", "", ""});
    AppendOn(1, {"0", "0", "0", "50", "0", "", ""});
  }

  void EnterRoute() {
    AppendOn(0, {"JD0", "1000", "1000", "0", "0", "0", "0"});
    AppendOn(0, {"JD1", "1400", "1300", "0", "300", "100", "60"});
    AppendOn(0, {"JD2", "1450", "1800", "0", "0", "0", "0"});
  }

  int Answer(TForm& dialog) {
    dialog.SetModalResult(mrNone);
    std::vector<std::string> answer;
    if (!entries.empty()) {
      answer = std::move(entries.front());
      entries.pop_front();
    }
    if (auto* d = dynamic_cast<IntersectionDialog*>(&dialog)) {
      d->FormActivate();
      Submit(answer,
             {&d->nameEdit, &d->northEdit, &d->eastEdit, &d->mileageEdit, &d->radiusEdit, &d->entryClothoidEdit,
              &d->exitClothoidEdit},
             d->submitButton, d->leaveButton);
    } else if (auto* d = dynamic_cast<ElementDialog*>(&dialog)) {
      d->FormActivate();
      if (!answer.empty()) {
        d->elementTypeSelector.SetItemIndex(std::stoi(answer[0]));
        d->turnSelector.SetItemIndex(std::stoi(answer[4]));
        answer = {answer[1], answer[2], answer[3], answer[5], answer[6]};
      }
      Submit(answer, {&d->startRadiusEdit, &d->endRadiusEdit, &d->lengthEdit, &d->northEdit, &d->eastEdit},
             d->submitButton, d->leaveButton);
    } else if (auto* d = dynamic_cast<GradeBreakDialog*>(&dialog)) {
      d->FormActivate();
      Submit(answer, {&d->mileageEdit, &d->elevationEdit, &d->radiusEdit, &d->gradeBeforeEdit, &d->gradeAfterEdit},
             d->submitButton, d->leaveButton);
    } else if (auto* d = dynamic_cast<StationDialog*>(&dialog)) {
      d->FormActivate();
      Submit(answer, {&d->mileageEdit}, d->submitButton, d->leaveButton);
    }
    return dialog.ModalResult();
  }

  std::vector<std::string> Row(const TStringGrid& grid, int row) const {
    std::vector<std::string> cells;
    for (int c = 0; c < grid.ColCount(); ++c) cells.push_back(grid.Cells(c, row));
    return cells;
  }

  std::vector<std::string> Asked() const {
    std::vector<std::string> asked;
    for (const auto& shown : dialogs.shown) {
      if (shown.kind == "ask") asked.push_back(shown.text);
    }
    return asked;
  }

  TempDir folder;
  ScriptedDialogs dialogs;
  std::unique_ptr<TranslationTable> table;
  std::unique_ptr<InstalledTableTexts> texts;
  std::unique_ptr<RoadWindow> window;
  std::deque<std::vector<std::string>> entries;

 private:
  static void Submit(const std::vector<std::string>& answer, std::vector<TEdit*> edits, TButton& submit,
                     TButton& leave) {
    if (answer.empty()) {
      leave.Click();
      return;
    }
    for (std::size_t i = 0; i < edits.size(); ++i) edits[i]->SetText(answer[i]);
    submit.Click();
  }

  std::string previousProgram_;
};

}  // namespace velmora::test
