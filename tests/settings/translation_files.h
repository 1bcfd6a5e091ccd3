#pragma once
// Writes translation files into a fresh folder and points the program path at
// it, so TranslationTable and the initialisation file are read from there;
// installs a table's texts as the full edition's main window does.

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "settings/table_texts.h"
#include "tests/support/temp_dir.h"
#include "toolkit/core/program_path.h"
#include "toolkit/core/ui_texts.h"

namespace velmora::test {

class TranslationFolder {
 public:
  TranslationFolder() : previous_(ProgramPath()) { SetProgramPath(dir_.File("velmora")); }
  ~TranslationFolder() { SetProgramPath(previous_); }
  TranslationFolder(const TranslationFolder&) = delete;
  TranslationFolder& operator=(const TranslationFolder&) = delete;

  void Write(std::string_view name, std::string_view bytes) const { dir_.Write(name, bytes); }

  // Copies the translation files delivered in data/.
  void WriteDelivered() const {
    for (const char* name : {"Language.cfg", "FileType.cfg", "HELP.txt"}) {
      std::ifstream in(std::string(VELMORA_TEST_SOURCE_DIR "/../../data/") + name, std::ios::binary);
      Write(name, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
  }
  const TempDir& Dir() const { return dir_; }

 private:
  TempDir dir_;
  std::string previous_;
};

// The texts of `table` installed as the text source for the helper's
// lifetime; the table must outlive it.
class InstalledTableTexts {
 public:
  explicit InstalledTableTexts(const TranslationTable& table) : texts_(table), installed_(texts_) {}

 private:
  TableTexts texts_;
  InstalledTexts installed_;
};

}  // namespace velmora::test
