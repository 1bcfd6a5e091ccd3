#pragma once
// The main window, built for one edition (edition/edition.h): the port and
// transfer buttons, the file commands and the view of the working data it
// owns. The view of the data set that Data.DataMode names is either the record
// text (textView) or the grid (dataGrid).
//
// The members are defined by concern: main_window.cpp (construction, create,
// close), main_language.cpp (texts, captions, settings), main_help.cpp (the
// help), main_edition_controls.cpp (the controls only one edition has),
// main_views.cpp and main_grid_*.cpp (views and grid editing),
// main_commands.cpp (open, save, points, codes), main_window_transfer.cpp (the
// serial sessions). Where the editions differ the window reads the edition
// description it was built with.

#include <memory>
#include <string>

#include "edition/edition.h"
#include "records/formats/format_fault.h"
#include "records/formats/format_settings.h"
#include "records/working_data.h"
#include "toolkit/core/line_file.h"
#include "toolkit/core/user_dialogs.h"
#include "toolkit/serial/com_combo_box.h"
#include "toolkit/ui/button.h"
#include "toolkit/ui/combo_box.h"
#include "toolkit/ui/file_dialogs.h"
#include "toolkit/ui/form.h"
#include "toolkit/ui/group_box.h"
#include "toolkit/ui/label.h"
#include "toolkit/ui/line_view.h"
#include "toolkit/ui/memo.h"
#include "toolkit/ui/page_control.h"
#include "toolkit/ui/panel.h"
#include "toolkit/ui/scroll_box.h"
#include "toolkit/ui/status_bar.h"
#include "toolkit/ui/string_grid.h"
#include "transfer/transfer_session.h"

namespace velmora {

class BuiltinTexts;
class InstalledTexts;
class SettingsDialog;
class TableTexts;
class TIniFile;
class TranslationTable;

// A control that exists only when `wanted`: null otherwise.
template <class Control, class Parent>
std::unique_ptr<Control> ControlIf(bool wanted, Parent* parent) {
  return wanted ? std::make_unique<Control>(parent) : nullptr;
}

class MainWindow : public TForm {
  // First, so that the controls below can read it as they are built.
  const Edition& edition_;

 public:
  explicit MainWindow(const Edition& edition);
  ~MainWindow() override;

  // The edition the window was built for.
  const Edition& WindowEdition() const { return edition_; }

  // Components, in the order they are created.
  TStatusBar statusBar{this};
  TPanel workPanel{this};
  TScrollBox buttonColumn{&workPanel};  // scrolls on a screen too short for it
  TPageControl buttonPages{&buttonColumn};
  TTabSheet transferPage{&buttonPages};  // port, transfer and data buttons
  TTabSheet gridEditPage{&buttonPages};  // grid edit buttons
  TGroupBox portGroup{&transferPage};
  TLabel portLabel{&portGroup};
  TComComboBox portSelector{&portGroup};
  TLabel baudLabel{&portGroup};
  TComComboBox baudSelector{&portGroup};
  TGroupBox transferGroup{&transferPage};
  TButton receiveButton{&transferGroup};
  TButton sendButton{&transferGroup};
  TButton stopButton{&transferGroup};
  TGroupBox fileGroup{&transferPage};
  TButton pointsButton{&fileGroup};
  TButton codesButton{&fileGroup};
  // The controls only one edition has (null in the other) stand where they
  // are built, in the order the keyboard reaches them.
  std::unique_ptr<TButton> roadButton = ControlIf<TButton>(edition_.hasRoadWindow, &fileGroup);
  TButton openButton{&fileGroup};
  TButton saveButton{&fileGroup};
  TButton settingsButton{&fileGroup};
  TButton helpButton{&fileGroup};
  std::unique_ptr<TLabel> languageLabel = ControlIf<TLabel>(edition_.hasLanguageSelector, &transferPage);
  std::unique_ptr<TComboBox> languageSelector = ControlIf<TComboBox>(edition_.hasLanguageSelector, &transferPage);
  std::unique_ptr<TButton> exitButton = ControlIf<TButton>(edition_.hasExitButton, &transferPage);
  TButton appendButton{&gridEditPage};
  TButton insertButton{&gridEditPage};
  TButton deleteButton{&gridEditPage};
  TButton commitButton{&gridEditPage};
  TMemo textView{&workPanel};
  // The measurement records as text, in textView's place while records show.
  TLineView recordView{&workPanel};
  TStringGrid dataGrid{&workPanel};
  TOpenDialog openDialog;
  // The save dialog's state, kept between saves; the record layer's savers
  // set its filter and leave the chosen name and filter index in it.
  FileDialogOptions saveOptions;
  // The serial session with the instrument; it owns the port the selectors
  // choose.
  TransferSession Transfer;

  // The working data: the data sets, JobName, InstName, DataMode and the
  // grid's flag.
  WorkingData Data;
  // The translation table of an edition whose texts come from the
  // translation files; the window's text source reads it. Null otherwise.
  std::unique_ptr<TranslationTable> LanguageTable;
  // The help from the translation files is the content of textView:
  // repainting the window and changing the language show it again. Cleared by
  // the first completed open, the first receive session, a grid view and the
  // road window's exit.
  bool HelpOnStart = false;
  // The built-in help has been shown by the first paint.
  bool HelpShownOnce = false;
  // The road window the Road button opens, in an edition that has one; owned
  // by whoever created it.
  TForm* Road = nullptr;
  // The handlers of the controls only one edition has.
  void ExitButtonClick();
  void RoadButtonClick();
  void LanguageSelectorChange();

  // The settings dialog that the Settings button opens (not owned); the
  // start-up hands it over once it is built.
  void SetSettingsDialog(SettingsDialog& dialog) { settingsDialog_ = &dialog; }

  // Start-up and closing (main_window.cpp; the paint is main_help.cpp's).
  void FormCreate();
  void FormPaint();
  void FormClose();

  // Data-set helpers, over Data.
  void ClearRecords();
  void ClearCoords();
  void ClearCodes();
  bool IsGridModified() const;
  void SetGridModified();
  void ClearGridModified();
  void RecordsToCoords();

  // The record layer, over Data.
  bool TryLoadRecordText(const Lines& lines);
  // The text or instrument file at `path` into Data, or why not.
  FormatDone OpenTextData(const std::string& path);
  FormatDone OpenBinaryData(const std::string& path);
  void SaveJob();
  void SaveCoords();
  void SaveCodes();
  // The units and rules the formats read and write by, as the settings and
  // the edition give them now.
  FormatSettings CurrentFormatSettings() const;

  // Captions, help, settings (main_language.cpp, main_help.cpp).
  void ApplyLanguage();
  void ShowHelp();
  void HelpButtonClick();
  void SettingsButtonClick();
  void SettingsButtonMouseMove(int x, int y);

  // Views (main_views.cpp, main_record_text.cpp, main_grid_fill.cpp).
  // Lays the view out, empty, for the data set that Data.DataMode names.
  void SetUpDataView();
  // Shows that data set in the view.
  void FillDataView();
  void ShowRecordsText();
  void FillCoordGrid();
  void FillCoord3Grid();
  void FillCodeGrid();
  void FillRoadGrid();
  void DataGridDrawCell(int col, int row, TAlignment& alignment);
  void ReceiveButtonMouseMove(int x, int y);
  void SendButtonMouseMove(int x, int y);
  void StopButtonMouseMove(int x, int y);
  void FileGroupMouseMove(int x, int y);

  // Grid editing (main_grid_edit.cpp, main_grid_commit.cpp).
  void DeleteButtonClick();
  void AppendButtonClick();
  void InsertButtonClick();
  void DataGridSetEditText(int col, int row, const std::string& text);
  void CommitButtonClick();
  // Why the point grid was not taken into the known points.
  struct GridFault {
    enum class Kind { NotPointMode, NotANumber };
    Kind kind;
    // NotANumber: the first coordinate cell that is not a number, and how
    // many rows hold one.
    int col = -1;
    int row = -1;
    int rowsAtFault = 0;
  };
  // Takes the edited point grid into the known points (nothing to do when it
  // was not edited); a fault leaves them as they were.
  Expected<void, GridFault> GridToCoords();
  void GridToCodes();
  void ShowGridFault(const GridFault& fault);

  // Commands (main_commands.cpp).
  void OpenButtonClick();
  void SaveButtonClick();
  void PointsButtonClick();
  void CodesButtonClick();

  // Serial transfer sessions (main_window_transfer.cpp): the buttons start and
  // stop them, and the window shows what Transfer reports.
  void ReceiveButtonClick();
  void SendButtonClick();
  void StopButtonClick();
  // The controls only one edition has that a session locks.
  void EnableEditionControls(bool enabled);

 private:
  void LayOut();
  void BindEvents();
  void BindTransferEvents();
  // What a session that ended shows: the controls offered again, the port
  // closed, the stop text.
  void ShowSessionStopped();
  // Its time-out or a lost link ended it: both transfer buttons are offered
  // again, Send only where the view has something to send.
  void ShowSessionEnded();
  void ShowReceiveProgress(int linesTaken);
  // Loads the lines a receive session took into the data set they make.
  void LoadReceivedSession(const Lines& lines, bool cutShort);
  // Selects the interface language for the index stored in the
  // initialisation file (-1 when missing) and returns the index selected.
  int StartLanguage(int storedIndex);
  // The built-in texts, where the window speaks with them, and Qt's own
  // texts follow the interface language; index 0 is Chinese.
  void FollowLanguage(int index);

  // Where the editions differ.
  // Makes the texts ready and installs them before anything is shown; false
  // when the program cannot speak, and start-up ends it. The destructor
  // puts back the source that was installed before.
  bool OpenTexts();
  void BindEditionEvents();
  // The file control group, the edition's own controls and the window's
  // smallest size.
  void LayOutFileControls();
  void ApplyEditionCaptions();
  // The help comes up at the first paint.
  void StartHelp();
  void ShowTranslatedHelp();
  void ShowBuiltInHelp();
  // The window shows the user's data from now on: the help stays away.
  void EndHelpOnStart();
  // textView no longer holds the help text.
  void ForgetHelpShown();
  // The columns of the grid views that only the edition has; `first` and
  // `second` are the plane coordinates' titles in the user's order.
  void SetEditionColumns(int mode, const std::string& first, const std::string& second);

  void RestorePortSettings(const TIniFile& ini);
  void ShowPage(int index);
  // Status panel 1: the number of items the view shows, 0 for none.
  void ShowCount(std::size_t count);
  // Switches the grid between viewing and editing.
  void SetEditing(bool editing);
  // recordView shows nothing and lets go of what it held.
  void HideRecordText();

  SettingsDialog* settingsDialog_ = nullptr;
  // The window's text source, one of the two by the edition: the texts of
  // LanguageTable, or the built-in texts in the interface language.
  std::unique_ptr<TableTexts> tableTexts_;
  std::unique_ptr<BuiltinTexts> builtinTexts_;
  // Installed from OpenTexts while the window lives.
  std::unique_ptr<InstalledTexts> installedTexts_;
  // textView holds the help text from the translation files that ShowHelp
  // put there.
  bool helpShowing_ = false;
  // The user was told once in this run that the help text is damaged.
  bool helpDamageTold_ = false;
};

}  // namespace velmora
