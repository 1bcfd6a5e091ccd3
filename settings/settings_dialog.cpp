/*
 * Lays out the settings dialog in code and serves its controls' state as the current settings. It
 * is installed as the settings source until the destructor restores the source it replaced. The
 * design captions stay built-in Chinese until LoadSettings runs. That happens at creation and, for
 * an edition that reloads when shown, at the first activation of each showing. LoadSettings then
 * swaps in the installed texts and the values of section "Setting". Confirming checks the grid
 * scale, stores the five values, closes and sends a unit hint. Every close runs the main window
 * hooks given by SetMainWindow.
 */
#include "settings/settings_dialog.h"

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

// Skips a hook the main window did not set, since calling an empty std::function throws
// std::bad_function_call.
void Call(const std::function<void()>& hook) {
  if (hook) hook();
}

std::string GridScaleShown(double value) { return Sprintf("%.2f", value); }

// With auto-size off the width stays 80, so right-aligned captions end flush at left+80 beside
// their control.
void PlaceLabel(TLabel& label, int left, int top, const std::string& caption) {
  label.SetAutoSize(false);
  label.SetAlignment(taRightJustify);
  label.SetBounds(left, top, 80, 16);
  label.SetCaption(caption);
}

// The drop-down-list style allows choosing but not typing; Assign drops any old items.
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

// The design captions; every load replaces them.
SettingsDialog::SettingsDialog(const SettingsDialogEdition& edition)
    : angleUnitLabel(std::make_unique<TLabel>(this)),
      distanceUnitLabel(std::make_unique<TLabel>(this)),
      refractionLabel(std::make_unique<TLabel>(this)),
      gridScaleLabel(std::make_unique<TLabel>(this)),
      coordinateOrderLabel(std::make_unique<TLabel>(this)),
      angleUnitSelector(std::make_unique<TComboBox>(this)),
      distanceUnitSelector(std::make_unique<TComboBox>(this)),
      refractionSelector(std::make_unique<TComboBox>(this)),
      coordinateOrderSelector(std::make_unique<TComboBox>(this)),
      resetButton(std::make_unique<TButton>(this)),
      confirmButton(std::make_unique<TButton>(this)),
      gridScaleEdit(std::make_unique<TEdit>(this)),
      edition_(edition),
      previousSource_(InstallSettingsSource(this)) {
  SetBounds(0, 0, 446, 246);
  SetCaption(BuiltinText(TextKey::settingbtn, kBuiltinChinese));
  PlaceLabel(*angleUnitLabel, 10, 30, BuiltinText(TextKey::AngUnitLab, kBuiltinChinese));
  PlaceLabel(*distanceUnitLabel, 210, 30, BuiltinText(TextKey::DistUnitLab, kBuiltinChinese));
  PlaceLabel(*refractionLabel, 10, 70, BuiltinText(TextKey::TwoDiffLab, kBuiltinChinese));
  PlaceLabel(*gridScaleLabel, 210, 70, BuiltinText(TextKey::GridScaleLab, kBuiltinChinese));
  PlaceLabel(*coordinateOrderLabel, 10, 110, BuiltinText(TextKey::CoordOrderLab, kBuiltinChinese));
  // Design angle items in the order of the stored indexes: built-in DMS name, then "GON" and
  // "MIL".
  PlaceList(*angleUnitSelector, 100, 28, {BuiltinText(TextKey::ANGLE_UNIT_DMS, kBuiltinChinese), "GON", "MIL"});
  PlaceList(*distanceUnitSelector, 300, 28,
            {BuiltinText(TextKey::DIST_UNIT_Meter, kBuiltinChinese), BuiltinText(TextKey::DIST_UNIT_US_Ft, kBuiltinChinese),
             BuiltinText(TextKey::DIST_UNIT_INT_Ft, kBuiltinChinese)});
  PlaceList(*refractionSelector, 100, 68, {"0.00", "0.14", "0.20"});
  PlaceList(*coordinateOrderSelector, 100, 108, {"NEZ", "ENZ"});
  PlaceButton(*resetButton, 116, BuiltinText(TextKey::resetbtn, kBuiltinChinese));
  PlaceButton(*confirmButton, 232, BuiltinText(TextKey::confirmbtn, kBuiltinChinese));
  gridScaleEdit->SetBounds(300, 68, 97, 21);
  gridScaleEdit->SetText("1.00");

  OnCreate = [this] { FormCreate(); };
  // Only an edition that reloads when shown gets this event; otherwise the file is read once, at
  // creation.
  if (edition_.reloadsWhenShown) OnActivate = [this] { FormActivate(); };
  OnClose = [this] { FormClose(); };
  resetButton->OnClick = [this] { ResetButtonClick(); };
  confirmButton->OnClick = [this] { ConfirmButtonClick(); };
  gridScaleEdit->OnExit = [this] { GridScaleEditExit(); };
}

// Puts back the source replaced in the constructor, before the member controls that the accessors
// read are destroyed.
SettingsDialog::~SettingsDialog() { InstallSettingsSource(previousSource_); }

void SettingsDialog::FormCreate() { LoadSettings(); }

void SettingsDialog::FormActivate() {
  // Returning from one of the dialog's notices activates it again; loadedForShowing_, reset only
  // by FormClose, stops that from reloading.
  if (loadedForShowing_) return;
  loadedForShowing_ = true;
  LoadSettings();
}

void SettingsDialog::LoadSettings() {
  StoredSettings stored = ReadSettingSection(TIniFile(IniPath()));

  SetCaption(UiText(TextKey::settingbtn));
  angleUnitLabel->SetCaption(UiText(TextKey::AngUnitLab));
  distanceUnitLabel->SetCaption(UiText(TextKey::DistUnitLab));
  refractionLabel->SetCaption(UiText(TextKey::TwoDiffLab));
  gridScaleLabel->SetCaption(UiText(TextKey::GridScaleLab));
  coordinateOrderLabel->SetCaption(UiText(TextKey::CoordOrderLab));
  resetButton->SetCaption(UiText(TextKey::resetbtn));
  confirmButton->SetCaption(UiText(TextKey::confirmbtn));

  std::vector<std::string> angleUnits;
  // Unit names come from the installed text source; the stored indexes are selected only after
  // these lists replace the design ones.
  AppendItems(TextKind::AngleUnit, angleUnits);
  angleUnitSelector->Items().Assign(std::move(angleUnits));
  std::vector<std::string> distUnits;
  AppendItems(TextKind::DistUnit, distUnits);
  distanceUnitSelector->Items().Assign(std::move(distUnits));

  angleUnitSelector->SetItemIndex(stored.angleUnit);
  distanceUnitSelector->SetItemIndex(stored.lengthUnit);
  refractionSelector->SetItemIndex(stored.kOption);
  coordinateOrderSelector->SetItemIndex(stored.coordOrder);
  gridScaleEdit->SetText(GridScaleShown(stored.gridScale));
  // A refused entry then puts back the stored factor, never the 0 of start-up.
  lastValidGridScale_ = stored.gridScale;
}

void SettingsDialog::ConfirmButtonClick() {
  // On a refused factor the notice has been shown; the dialog stays open and nothing is written.
  if (!CheckGridScale()) return;
  StoredSettings chosen;
  chosen.angleUnit = angleUnitSelector->ItemIndex();
  chosen.lengthUnit = distanceUnitSelector->ItemIndex();
  chosen.kOption = refractionSelector->ItemIndex();
  // The edit now holds the two-decimal form, so a typed 0.956 is redisplayed as "0.96" and stored
  // as 0.96.
  chosen.gridScale = StrToFloat(gridScaleEdit->Text());
  chosen.coordOrder = coordinateOrderSelector->ItemIndex();
  TIniFile file(IniPath());
  // Failure is reported, yet the dialog still closes and keeps the chosen values in its controls.
  if (!WriteSettingSection(file, chosen)) Dialogs().ShowText(SettingsNotSavedText(file));

  // Set only while Close runs, so FormClose skips its own grid scale check.
  confirming_ = true;
  Close();
  confirming_ = false;
  // The hint text of hint_settingbtn, then the selected angle unit name, ", " and the distance
  // unit name.
  if (mainWindow_.SetUnitHint)
    mainWindow_.SetUnitHint(UiText(TextKey::hint_settingbtn) + angleUnitSelector->Text() + ", " + distanceUnitSelector->Text());
}

void SettingsDialog::ResetButtonClick() {
  // Resets only the controls to the first items and "1.00"; the file keeps its values until
  // confirmed.
  angleUnitSelector->SetItemIndex(0);
  distanceUnitSelector->SetItemIndex(0);
  refractionSelector->SetItemIndex(0);
  coordinateOrderSelector->SetItemIndex(0);
  gridScaleEdit->SetText("1.00");
}

void SettingsDialog::GridScaleEditExit() { CheckGridScale(); }

bool SettingsDialog::CheckGridScale() {
  if (AcceptGridScale()) return true;
  ShowNotice(TextKey::input_wrong_data);
  return false;
}

bool SettingsDialog::AcceptGridScale() {
  double value = 0.0;
  // A non-numeric text fails the parse; a number such as 0.85 fails the 0.9 to 1.1 range.
  const bool valid = TryStrToFloat(gridScaleEdit->Text(), value) && GridScaleInRange(value);
  if (valid) lastValidGridScale_ = value;
  // The edit is rewritten in both cases: a refused entry shows the last valid factor again, e.g.
  // "1.00".
  gridScaleEdit->SetText(GridScaleShown(lastValidGridScale_));
  return valid;
}

void SettingsDialog::FormClose() {
  // Reset so the next showing loads again.
  loadedForShowing_ = false;
  // Left by the close box or Alt+F4, the edit may hold text that was never
  // checked, and the exports read it until the dialog is shown again: the
  // last valid grid scale takes its place, without a notice.
  if (!confirming_) AcceptGridScale();
  Call(mainWindow_.Enable);
  Call(mainWindow_.SetUpDataView);
  Call(mainWindow_.FillDataView);
}

// Live control values: a close without confirming leaves unconfirmed list choices in effect until
// the next load.
int SettingsDialog::AngleUnitIndex() const { return angleUnitSelector->ItemIndex(); }
int SettingsDialog::DistUnitIndex() const { return distanceUnitSelector->ItemIndex(); }
int SettingsDialog::CoordOrderIndex() const { return coordinateOrderSelector->ItemIndex(); }
std::string SettingsDialog::RefractionText() const { return refractionSelector->Text(); }
std::string SettingsDialog::GridScaleText() const { return gridScaleEdit->Text(); }
std::string SettingsDialog::AngleUnitName() const { return angleUnitSelector->Text(); }
std::string SettingsDialog::DistUnitName() const { return distanceUnitSelector->Text(); }

}  // namespace velmora
