#pragma once
// The settings dialog: angle unit, distance unit, refraction coefficient K,
// grid scale factor and coordinate order. Its controls are where the current
// settings live; other code reads them through CurrentSettings(). Section
// "Setting" of the initialisation file keeps what the user confirmed.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "settings/settings_dialog_edition.h"
#include "toolkit/core/settings_source.h"
#include "toolkit/ui/button.h"
#include "toolkit/ui/combo_box.h"
#include "toolkit/ui/edit.h"
#include "toolkit/ui/form.h"
#include "toolkit/ui/label.h"

namespace velmora {

// What the dialog needs of the main window; unset hooks are skipped.
struct SettingsMainWindow {
  std::function<void()> Enable;               // enables the main window again
  std::function<void()> SetUpDataView;
  std::function<void()> FillDataView;
  std::function<void(const std::string&)> SetUnitHint;  // status bar panel 2
};

class SettingsDialog : public TForm, public SettingsSource {
 public:
  // Installs itself as the settings source for its lifetime.
  explicit SettingsDialog(const SettingsDialogEdition& edition);
  ~SettingsDialog() override;

  std::unique_ptr<TLabel> angleUnitLabel;
  std::unique_ptr<TLabel> distanceUnitLabel;
  std::unique_ptr<TLabel> refractionLabel;
  std::unique_ptr<TLabel> gridScaleLabel;
  std::unique_ptr<TLabel> coordinateOrderLabel;
  std::unique_ptr<TComboBox> angleUnitSelector;
  std::unique_ptr<TComboBox> distanceUnitSelector;
  std::unique_ptr<TComboBox> refractionSelector;
  std::unique_ptr<TComboBox> coordinateOrderSelector;
  std::unique_ptr<TButton> resetButton;
  std::unique_ptr<TButton> confirmButton;
  std::unique_ptr<TEdit> gridScaleEdit;

  // The start-up hands over the main window's hooks before the dialog is
  // first shown.
  void SetMainWindow(SettingsMainWindow mainWindow) { mainWindow_ = std::move(mainWindow); }

  void FormCreate();
  // Reloads once per showing (where the edition wants it), so the focus coming back
  // from one of the dialog's own notices keeps the user's unconfirmed choices.
  void FormActivate();
  void ConfirmButtonClick();
  void ResetButtonClick();
  void GridScaleEditExit();
  void FormClose();

  int AngleUnitIndex() const override;
  int DistUnitIndex() const override;
  int CoordOrderIndex() const override;
  std::string RefractionText() const override;
  std::string GridScaleText() const override;
  std::string AngleUnitName() const override;
  std::string DistUnitName() const override;

  // The last grid scale that GridScaleEditExit accepted or the dialog loaded;
  // closing the dialog other than by confirmButton puts it back into the edit.
  double LastValidGridScale() const { return lastValidGridScale_; }

 private:
  void LoadSettings();
  // Accepts the edit's grid scale (shown again as "%.2f") or puts the last
  // valid one back and tells the user; a text that is not a number is refused.
  bool CheckGridScale();
  // The same without the notice.
  bool AcceptGridScale();

  const SettingsDialogEdition edition_;
  SettingsMainWindow mainWindow_;
  const SettingsSource* previousSource_;
  double lastValidGridScale_ = 0.0;
  // ConfirmButtonClick is closing the dialog.
  bool confirming_ = false;
  bool loadedForShowing_ = false;
};

}  // namespace velmora
