#include "app/main_window.h"

#include "edition/builtin_texts.h"
#include "settings/settings_not_saved.h"
// The window's texts are built and destroyed with it.
#include "settings/table_texts.h"
#include "settings/translation_table.h"
#include "toolkit/core/ini_file.h"
#include "toolkit/core/program_path.h"
#include "toolkit/core/ui_texts.h"
#include "toolkit/core/user_dialogs.h"
#include "toolkit/ui/application.h"

namespace velmora {

namespace {

constexpr const char* kFormSection = "Form";
constexpr int kDefaultPortIndex = 0;
constexpr int kDefaultBaudIndex = br115200;

}  // namespace

MainWindow::MainWindow(const Edition& edition) : edition_(edition) {
  LayOut();
  BindEvents();
  Transfer.Port().SetPort("COM3");
  Transfer.Port().SetBaudRate(br115200);
  ClearRecords();
  ClearCoords();
  ClearCodes();
  ClearGridModified();
}

MainWindow::~MainWindow() = default;

void MainWindow::BindEvents() {
  OnCreate = [this] { FormCreate(); };
  OnPaint = [this] { FormPaint(); };
  OnClose = [this] { FormClose(); };
  receiveButton.OnClick = [this] { ReceiveButtonClick(); };
  sendButton.OnClick = [this] { SendButtonClick(); };
  stopButton.OnClick = [this] { StopButtonClick(); };
  receiveButton.OnMouseMove = [this](int x, int y) { ReceiveButtonMouseMove(x, y); };
  sendButton.OnMouseMove = [this](int x, int y) { SendButtonMouseMove(x, y); };
  stopButton.OnMouseMove = [this](int x, int y) { StopButtonMouseMove(x, y); };
  fileGroup.OnMouseMove = [this](int x, int y) { FileGroupMouseMove(x, y); };
  pointsButton.OnClick = [this] { PointsButtonClick(); };
  codesButton.OnClick = [this] { CodesButtonClick(); };
  openButton.OnClick = [this] { OpenButtonClick(); };
  saveButton.OnClick = [this] { SaveButtonClick(); };
  settingsButton.OnClick = [this] { SettingsButtonClick(); };
  settingsButton.OnMouseMove = [this](int x, int y) { SettingsButtonMouseMove(x, y); };
  helpButton.OnClick = [this] { HelpButtonClick(); };
  BindEditionEvents();
  appendButton.OnClick = [this] { AppendButtonClick(); };
  insertButton.OnClick = [this] { InsertButtonClick(); };
  deleteButton.OnClick = [this] { DeleteButtonClick(); };
  commitButton.OnClick = [this] { CommitButtonClick(); };
  dataGrid.OnSetEditText = [this](int col, int row, const std::string& text) {
    DataGridSetEditText(col, row, text);
  };
  dataGrid.OnDrawCell = [this](int col, int row, TAlignment& alignment) { DataGridDrawCell(col, row, alignment); };
  BindTransferEvents();
}

void MainWindow::FormCreate() {
  if (!OpenTexts()) return;
  TIniFile ini(IniPath());
  const int language = StartLanguage(ini.ReadInteger(kFormSection, "Language", -1));
  // A read-only folder must not stop the program; the index is written again
  // at the next start.
  ini.WriteInteger(kFormSection, "Language", language);

  sendButton.SetEnabled(false);
  stopButton.SetEnabled(false);
  Data.DataMode = dmRecords;
  ShowPage(0);
  ApplyLanguage();
  StartHelp();
  try {
    RestorePortSettings(ini);
  } catch (const std::exception&) {
    ShowNotice(TextKey::no_comport);
  }
}

void MainWindow::RestorePortSettings(const TIniFile& ini) {
  portSelector.SetComPort(&Transfer.Port());
  portSelector.SetComProperty(cpPort);
  baudSelector.SetComPort(&Transfer.Port());
  baudSelector.SetComProperty(cpBaudRate);
  portSelector.SetItemIndex(ini.ReadInteger(kFormSection, "Port", kDefaultPortIndex));
  portSelector.ApplySettings();
  const int baud = ini.ReadInteger(kFormSection, "Baudrate", kDefaultBaudIndex);
  // An index that names no rate would leave the port at a rate it cannot use.
  if (baud < 0 || baud >= kBaudRateCount) throw EComPort("no such baud rate");
  baudSelector.SetItemIndex(baud);
  baudSelector.ApplySettings();
  Transfer.Port().SetBaudRate(static_cast<TBaudRate>(baud));
}

void MainWindow::FormClose() {
  // The session ends with the window, before any notice below could let its
  // time-out load what it took into a window that is going.
  Transfer.Stop();
  TIniFile ini(IniPath());
  // The window closes all the same; the user learns that the port and the
  // rate were not kept.
  if (!ini.WriteStrings(kFormSection, {{"Port", std::to_string(portSelector.ItemIndex())},
                                       {"Baudrate", std::to_string(baudSelector.ItemIndex())}}))
    Dialogs().ShowText(SettingsNotSavedText(ini));
}

void MainWindow::ShowPage(int index) { buttonPages.SetActivePageIndex(index); }

}  // namespace velmora
