/*
 * Builds the settings form in code and keeps the current measurement settings in its controls.
 * From construction until its destructor, the form is the installed settings source. Captions
 * start as built-in Chinese. LoadSettings runs at creation, and once per showing where the edition
 * asks. It puts in the installed texts and the values held in section "Setting". ConfirmClick
 * checks the grid scale, writes the section, closes and passes the unit names to the main window.
 * Every close calls the hooks in the file-level mainWindow, which SetSettingsMainWindow sets.
 */
#include "settings/setting.h"

#include <vector>

#include "settings/setting_section.h"
#include "settings/settings_not_saved.h"
#include "toolkit/core/code_page.h"
#include "toolkit/core/convert.h"
#include "toolkit/core/format.h"
#include "toolkit/core/ini_file.h"
#include "toolkit/core/program_path.h"
#include "toolkit/core/user_dialogs.h"

#include "toolkit/core/ui_texts.h"

// Both editions ask the same keys of the installed text source: the full
// edition its translation table, the transfer-only edition its built-in texts.

namespace velmora {
namespace {

// One set of main window hooks for the program, empty until SetSettingsMainWindow.
SettingsMainWindow mainWindow;

// Runs a hook only when it was set; calling an empty std::function would throw
// std::bad_function_call.
void Call(const std::function<void()>& hook) {
  if (hook) hook();
}

std::string GridScaleShown(double value) { return Sprintf("%.2f", value); }

// Auto-size off keeps the 80-pixel width, so the right-aligned caption of a label at left 10 ends
// at 90, before its list at 100.
void PlaceLabel(TLabel& label, int left, int top, const std::string& caption) {
  label.SetAutoSize(false);
  label.SetAlignment(taRightJustify);
  label.SetBounds(left, top, 80, 16);
  label.SetCaption(caption);
}

void PlaceList(TComboBox& list, int left, int top, std::vector<std::string> items) {
  list.SetStyle(csDropDownList);
  list.SetBounds(left, top, 100, 21);
  list.Items().Assign(std::move(items));
}

void PlaceButton(TButton& button, int left, const std::string& caption) {
  button.SetBounds(left, 152, 75, 40);
  button.SetCursor(crHandPoint);
  button.SetCaption(caption);
}

}  // namespace

void SetSettingsMainWindow(SettingsMainWindow hooks) { mainWindow = std::move(hooks); }

// The design captions; every load replaces them.
TForm2::TForm2(const SettingsDialogEdition& edition)
    : AngUnitLAB(std::make_unique<TLabel>(this)),
      DistUnitLAB(std::make_unique<TLabel>(this)),
      TwoDiffLAB(std::make_unique<TLabel>(this)),
      GridScaleLAB(std::make_unique<TLabel>(this)),
      CoordOrderLAB(std::make_unique<TLabel>(this)),
      AngUnitCBB(std::make_unique<TComboBox>(this)),
      DistUnitCBB(std::make_unique<TComboBox>(this)),
      KOptionCBB(std::make_unique<TComboBox>(this)),
      CoordOrderCBB(std::make_unique<TComboBox>(this)),
      Reset(std::make_unique<TButton>(this)),
      Confirm(std::make_unique<TButton>(this)),
      GridScaleEdit(std::make_unique<TEdit>(this)),
      edition_(edition),
      previousSource_(InstallSettingsSource(this)) {
  SetBounds(0, 0, 446, 246);
  SetCaption(BuiltinText(TextKey::settingbtn, kBuiltinChinese));
  PlaceLabel(*AngUnitLAB, 10, 30, BuiltinText(TextKey::AngUnitLab, kBuiltinChinese));
  PlaceLabel(*DistUnitLAB, 210, 30, BuiltinText(TextKey::DistUnitLab, kBuiltinChinese));
  PlaceLabel(*TwoDiffLAB, 10, 70, BuiltinText(TextKey::TwoDiffLab, kBuiltinChinese));
  PlaceLabel(*GridScaleLAB, 210, 70, BuiltinText(TextKey::GridScaleLab, kBuiltinChinese));
  PlaceLabel(*CoordOrderLAB, 10, 110, BuiltinText(TextKey::CoordOrderLab, kBuiltinChinese));
  PlaceList(*AngUnitCBB, 100, 28, {BuiltinText(TextKey::ANGLE_UNIT_DMS, kBuiltinChinese), "GON", "MIL"});
  PlaceList(*DistUnitCBB, 300, 28,
            {BuiltinText(TextKey::DIST_UNIT_Meter, kBuiltinChinese), BuiltinText(TextKey::DIST_UNIT_US_Ft, kBuiltinChinese),
             BuiltinText(TextKey::DIST_UNIT_INT_Ft, kBuiltinChinese)});
  PlaceList(*KOptionCBB, 100, 68, {"0.00", "0.14", "0.20"});
  PlaceList(*CoordOrderCBB, 100, 108, {"NEZ", "ENZ"});
  PlaceButton(*Reset, 116, BuiltinText(TextKey::resetbtn, kBuiltinChinese));
  PlaceButton(*Confirm, 232, BuiltinText(TextKey::confirmbtn, kBuiltinChinese));
  GridScaleEdit->SetBounds(300, 68, 97, 21);
  GridScaleEdit->SetText("1.00");

  OnCreate = [this] { FormCreate(); };
  // Without this event, an edition that does not reload when shown reads the file only once, at
  // creation.
  if (edition_.reloadsWhenShown) OnActivate = [this] { FormActivate(); };
  OnClose = [this] { FormClose(); };
  Reset->OnClick = [this] { ResetClick(); };
  Confirm->OnClick = [this] { ConfirmClick(); };
  GridScaleEdit->OnExit = [this] { GridScaleEditExit(); };
}

// Restores the settings source replaced at construction before the controls it read are destroyed.
TForm2::~TForm2() { InstallSettingsSource(previousSource_); }

void TForm2::FormCreate() { LoadSettings(); }

void TForm2::FormActivate() {
  // Focus coming back from the form's own notice activates it again, but the flag, cleared only in
  // FormClose, lets just the first activation reload.
  if (loadedForShowing_) return;
  loadedForShowing_ = true;
  LoadSettings();
}

void TForm2::LoadSettings() {
  StoredSettings stored = ReadSettingSection(TIniFile(IniPath()));

  SetCaption(UiText(TextKey::settingbtn));
  AngUnitLAB->SetCaption(UiText(TextKey::AngUnitLab));
  DistUnitLAB->SetCaption(UiText(TextKey::DistUnitLab));
  TwoDiffLAB->SetCaption(UiText(TextKey::TwoDiffLab));
  GridScaleLAB->SetCaption(UiText(TextKey::GridScaleLab));
  CoordOrderLAB->SetCaption(UiText(TextKey::CoordOrderLab));
  Reset->SetCaption(UiText(TextKey::resetbtn));
  Confirm->SetCaption(UiText(TextKey::confirmbtn));

  std::vector<std::string> angleUnits;
  AppendItems(TextKind::AngleUnit, angleUnits);
  AngUnitCBB->Items().Assign(std::move(angleUnits));
  std::vector<std::string> distUnits;
  AppendItems(TextKind::DistUnit, distUnits);
  DistUnitCBB->Items().Assign(std::move(distUnits));

  // Selected only after the new items are in place; ReadSettingSection already limited each index
  // to 0-2, or 0-1 for the order.
  AngUnitCBB->SetItemIndex(stored.angleUnit);
  DistUnitCBB->SetItemIndex(stored.lengthUnit);
  KOptionCBB->SetItemIndex(stored.kOption);
  CoordOrderCBB->SetItemIndex(stored.coordOrder);
  GridScaleEdit->SetText(GridScaleShown(stored.gridScale));
  // A refused entry then puts back the stored factor, never the 0 of start-up.
  lastValidGridScale_ = stored.gridScale;
}

void TForm2::ConfirmClick() {
  // A refused grid scale keeps the form open with the notice and writes nothing.
  if (!CheckGridScale()) return;
  StoredSettings chosen;
  chosen.angleUnit = AngUnitCBB->ItemIndex();
  chosen.lengthUnit = DistUnitCBB->ItemIndex();
  chosen.kOption = KOptionCBB->ItemIndex();
  // The edit was just rewritten with two decimals, so a typed 1.0049 is stored as 1.00.
  chosen.gridScale = StrToFloat(GridScaleEdit->Text());
  chosen.coordOrder = CoordOrderCBB->ItemIndex();
  TIniFile file(IniPath());
  // A failed write is only reported: the form still closes and its controls keep the chosen values
  // for this session.
  if (!WriteSettingSection(file, chosen)) Dialogs().ShowText(SettingsNotSavedText(file));

  // True only around Close, telling FormClose that the grid scale has just been checked.
  confirming_ = true;
  Close();
  confirming_ = false;
  // Built after the close from the item texts: the hint_settingbtn text, the angle unit name, ", "
  // and the distance unit name.
  if (mainWindow.SetUnitHint)
    mainWindow.SetUnitHint(UiText(TextKey::hint_settingbtn) + AngUnitCBB->Text() + ", " + DistUnitCBB->Text());
}

void TForm2::ResetClick() {
  // Only the controls change; nothing is written before Confirm and the last valid grid scale is
  // untouched.
  AngUnitCBB->SetItemIndex(0);
  DistUnitCBB->SetItemIndex(0);
  KOptionCBB->SetItemIndex(0);
  CoordOrderCBB->SetItemIndex(0);
  GridScaleEdit->SetText("1.00");
}

void TForm2::GridScaleEditExit() { CheckGridScale(); }

bool TForm2::CheckGridScale() {
  if (AcceptGridScale()) return true;
  ShowNotice(TextKey::input_wrong_data);
  return false;
}

bool TForm2::AcceptGridScale() {
  double value = 0.0;
  // Text that is not a number fails TryStrToFloat; a number outside 0.9 to 1.1, such as 1.2, fails
  // the range test.
  const bool valid = TryStrToFloat(GridScaleEdit->Text(), value) && GridScaleInRange(value);
  if (valid) lastValidGridScale_ = value;
  // Runs either way: a valid "1.050" reappears as "1.05", while a refused "abc" brings back the
  // last valid factor.
  GridScaleEdit->SetText(GridScaleShown(lastValidGridScale_));
  return valid;
}

void TForm2::FormClose() {
  // Cleared so the next showing reloads from the file.
  loadedForShowing_ = false;
  // Left by the close box or Alt+F4, the edit may hold text that was never
  // checked, and the exports read it until the dialog is shown again: the
  // last valid grid scale takes its place, without a notice.
  if (!confirming_) AcceptGridScale();
  Call(mainWindow.Enable);
  Call(mainWindow.InitDataShowView);
  Call(mainWindow.RefleshDataShowView);
}

// Read straight from the controls: after a close without confirming, unconfirmed list choices stay
// in effect until the next load.
int TForm2::AngleUnitIndex() const { return AngUnitCBB->ItemIndex(); }
int TForm2::DistUnitIndex() const { return DistUnitCBB->ItemIndex(); }
int TForm2::CoordOrderIndex() const { return CoordOrderCBB->ItemIndex(); }
std::string TForm2::RefractionText() const { return KOptionCBB->Text(); }
std::string TForm2::GridScaleText() const { return GridScaleEdit->Text(); }
std::string TForm2::AngleUnitName() const { return AngUnitCBB->Text(); }
std::string TForm2::DistUnitName() const { return DistUnitCBB->Text(); }

}  // namespace velmora
