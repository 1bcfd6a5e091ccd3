#pragma once
// What sets the two programs apart, as data: each program's main() picks one
// of the two descriptions and hands it to the start-up, which builds the
// windows, the texts and the dialogs it names.

#include <string_view>

#include "records/formats/records_edition.h"
#include "settings/settings_dialog_edition.h"

namespace velmora {

// Where the texts and the help come from, and how questions are asked.
enum class EditionTexts {
  // The translation files beside the program (Language.cfg, FileType.cfg,
  // HELP.txt), the language the user picks in the main window, and questions
  // in the confirmation dialog. Without a usable translation file the program
  // does not start.
  TranslationFiles,
  // The built-in Chinese and English texts, the section of HELP.txt beside
  // the program in the current language, and questions in message boxes.
  BuiltIn,
};

struct Edition {
  // Shown nowhere; names the edition in test output.
  std::string_view name;
  EditionTexts texts;

  // The main window's own controls: the road window's button (and the road
  // windows behind it), the language label and selector, the Exit button.
  bool hasRoadWindow;
  bool hasLanguageSelector;
  bool hasExitButton;
  // The grid views of points with extra values and of the road tables.
  bool hasRoadAndExtraPointViews;

  SettingsDialogEdition settingsDialog;

  // Receive and Send want a port chosen in the selector first.
  bool sessionsWantAChosenPort;
  // Committing the point grid stops at the first row whose coordinate is not
  // a number, and the OK press tells it (wrong_coord_format). Otherwise every
  // such row is told as it is met (wrong_format) and the OK press adds none.
  bool commitStopsAtFirstFault;
  // Every save starts without a proposed file name, not with the last one.
  bool saveForgetsLastName;
  // A NOTE "name:code:..." names the code of a following shot of that name
  // that has none, in the record text.
  bool notesNameShotCodes;
  // The file formats the edition opens and how it writes them.
  const RecordsEdition* records;
};

extern const Edition kFullEdition;
extern const Edition kTransferOnlyEdition;

}  // namespace velmora
