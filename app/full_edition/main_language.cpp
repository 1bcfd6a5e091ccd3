// The full edition's languages: the translation table, its selector and the
// captions of the edition's own controls.

#include "app/main_form.h"
#include "main_texts.h"
#include "settings/translation_table.h"
#include "settings/language_index.h"

namespace velmora {

bool TForm1::OpenTexts() {
  LanguageTable = CreateLanguageTable();
  if (!LanguageTable) return false;
  SetLanguageTable(LanguageTable.get());
  vLanguage.Items().Clear();
  for (const std::string& name : LanguageTable->LanguageNames) vLanguage.Items().Add(name);
  return true;
}

TForm1::~TForm1() {
  if (LanguageTable && velmora::LanguageTable() == LanguageTable.get()) SetLanguageTable(nullptr);
  if (Form1 == this) Form1 = nullptr;
}

int TForm1::StartLanguage(int storedIndex) {
  const int index = StartLanguageIndex(*LanguageTable, storedIndex);
  LanguageTable->SelectLanguage(index);
  FollowLanguage(index);
  return index;
}

void TForm1::ApplyEditionCaptions() {
  ExitBtn.SetCaption(MainText(Exit));
  FileControlGroup.SetCaption(MainText(DataManage));
  LblLanguage.SetCaption(MainText(Language));
  vLanguage.SetItemIndex(LanguageTable->CurrentIndex);
  RoadCalcBtn.SetCaption(MainText(road_calculate));
}

void TForm1::vLanguageChange() {
  const int index = vLanguage.ItemIndex();
  if (index < 0 || index >= static_cast<int>(LanguageTable->LanguageNames.size())) return;
  LanguageTable->SelectLanguage(index);
  FollowLanguage(index);
  ApplyLanguage();
  if (HelpOnStart) {
    ShowHelp();
  } else {
    InitDataShowView();
    RefleshDataShowView();
  }
}

// A language change would rewrite a running session's texts, so it waits.
void TForm1::EnableEditionControls(bool enabled) { vLanguage.SetEnabled(enabled); }

}  // namespace velmora
