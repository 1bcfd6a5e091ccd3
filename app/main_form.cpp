/*
 * Builds and runs the main window's lifetime. The constructor lays out controls, binds events,
 * sets a default port and rate, and empties the data. FormCreate then loads the language table,
 * restores the language index from the ini file and writes it back, sets the start state and
 * restores the port settings. A failed port restore becomes a notice, not an abort. FormClose
 * closes the port and stores the port and rate indices, telling the user if that write fails.
 */
#include "app/main_form.h"

#include "settings/settings_not_saved.h"
// The LanguageTable member is built and destroyed with the window.
#include "settings/table_texts.h"
#include "settings/translation_table.h"
#include "toolkit/core/ini_file.h"
#include "toolkit/core/program_path.h"
#include "toolkit/core/ui_texts.h"
#include "toolkit/core/user_dialogs.h"
#include "toolkit/ui/application.h"

namespace velmora {

namespace {

// One ini section holds the Language, Port and Baudrate keys.
constexpr const char* kFormSection = "Form";
constexpr int kDefaultPortIndex = 0;
// This is used only when the ini file has no Baudrate key.
constexpr int kDefaultBaudIndex = br115200;

}  // namespace

TForm1::TForm1(const Edition& edition) : edition_(edition) {
  LayOut();
  BindEvents();
  // These defaults hold until FormCreate applies the stored settings.
  Transfer.Port().SetPort("COM3");
  Transfer.Port().SetBaudRate(br115200);
  // The window starts with empty records, points and codes and an unmodified grid.
  ClearRecords();
  ClearCoords();
  ClearCodes();
  ClearGridModified();
}

TForm1::~TForm1() {
  if (LanguageTable && velmora::LanguageTable() == LanguageTable.get()) SetLanguageTable(nullptr);
}

void TForm1::BindEvents() {
  OnCreate = [this] { FormCreate(); };
  OnPaint = [this] { FormPaint(); };
  OnClose = [this] { FormClose(); };
  ReceiveBtn.OnClick = [this] { ReceiveBtnClick(); };
  SendBtn.OnClick = [this] { SendBtnClick(); };
  StopBtn.OnClick = [this] { StopBtnClick(); };
  ReceiveBtn.OnMouseMove = [this](int x, int y) { ReceiveBtnMouseMove(x, y); };
  SendBtn.OnMouseMove = [this](int x, int y) { SendBtnMouseMove(x, y); };
  StopBtn.OnMouseMove = [this](int x, int y) { StopBtnMouseMove(x, y); };
  FileControlGroup.OnMouseMove = [this](int x, int y) { FileControlGroupMouseMove(x, y); };
  CoordBtn.OnClick = [this] { CoordBtnClick(); };
  CodeBtn.OnClick = [this] { CodeBtnClick(); };
  OpenBtn.OnClick = [this] { OpenBtnClick(); };
  SaveBtn.OnClick = [this] { SaveBtnClick(); };
  SettingBtn.OnClick = [this] { SettingBtnClick(); };
  SettingBtn.OnMouseMove = [this](int x, int y) { SettingBtnMouseMove(x, y); };
  HelpBtn.OnClick = [this] { HelpBtnClick(); };
  // The edition binds its own controls in the middle of the shared bindings.
  BindEditionEvents();
  AppendBtn.OnClick = [this] { AppendBtnClick(); };
  InsertBtn.OnClick = [this] { InsertBtnClick(); };
  DelBtn.OnClick = [this] { DelBtnClick(); };
  OKBtn.OnClick = [this] { OKBtnClick(); };
  StrGrid.OnSetEditText = [this](int col, int row, const std::string& text) {
    StrGridSetEditText(col, row, text);
  };
  StrGrid.OnDrawCell = [this](int col, int row, TAlignment& alignment) { StrGridDrawCell(col, row, alignment); };
  BindTransferEvents();
}

void TForm1::FormCreate() {
  // Without a language table FormCreate stops here, so the page, mode, help and port settings are
  // never set up.
  if (!OpenTexts()) return;
  TIniFile ini(IniPath());
  // -1 stands for an absent key; StartLanguage chooses the actual index and returns it.
  const int language = StartLanguage(ini.ReadInteger(kFormSection, "Language", -1));
  // A read-only folder must not stop the program; the index is written again
  // at the next start.
  ini.WriteInteger(kFormSection, "Language", language);

  // Send and Stop stay off until a session or data makes them meaningful.
  SendBtn.SetEnabled(false);
  StopBtn.SetEnabled(false);
  Data.DataMode = dmRecords;
  // The window opens on the first page in records mode, with help shown until data arrives.
  ShowPage(0);
  ApplyLanguage();
  StartHelp();
  // Any std::exception from the restore becomes a notice, and the program carries on with whatever
  // port state was set so far.
  try {
    RestorePortSettings(ini);
  } catch (const std::exception&) {
    ShowNotice(TextKey::no_comport);
  }
}

void TForm1::RestorePortSettings(const TIniFile& ini) {
  ComComboBox7.SetComPort(&Transfer.Port());
  ComComboBox7.SetComProperty(cpPort);
  ComComboBox8.SetComPort(&Transfer.Port());
  ComComboBox8.SetComProperty(cpBaudRate);
  // The port index is applied before the rate is checked, so a bad rate still leaves the stored
  // port in place.
  ComComboBox7.SetItemIndex(ini.ReadInteger(kFormSection, "Port", kDefaultPortIndex));
  ComComboBox7.ApplySettings();
  const int baud = ini.ReadInteger(kFormSection, "Baudrate", kDefaultBaudIndex);
  // An index that names no rate would leave the port at a rate it cannot use.
  if (baud < 0 || baud >= kBaudRateCount) throw EComPort("no such baud rate");
  ComComboBox8.SetItemIndex(baud);
  ComComboBox8.ApplySettings();
  // The port gets the rate directly as well as through the combo box.
  Transfer.Port().SetBaudRate(static_cast<TBaudRate>(baud));
}

void TForm1::FormClose() {
  TIniFile ini(IniPath());
  // The port is closed before the settings are written.
  if (Transfer.Port().Connected()) Transfer.Port().Close();
  // The window closes all the same; the user learns that the port and the
  // rate were not kept.
  if (!ini.WriteStrings(kFormSection, {{"Port", std::to_string(ComComboBox7.ItemIndex())},
                                       {"Baudrate", std::to_string(ComComboBox8.ItemIndex())}}))
    Dialogs().ShowText(SettingsNotSavedText(ini));
}

void TForm1::ShowPage(int index) { PageControl1.SetActivePageIndex(index); }

}  // namespace velmora
