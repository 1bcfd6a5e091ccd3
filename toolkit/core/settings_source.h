#pragma once
// The measurement settings as the settings dialog's controls hold them. Code
// that formats or converts asks at the moment it needs a value and keeps no
// copy. Until the dialog installs itself, the defaults below answer.

#include <string>

namespace velmora {

class SettingsSource {
 public:
  virtual ~SettingsSource() = default;
  // Item indexes of the selectors; -1 when nothing is selected. The angle
  // unit code is the index + 1, and so is the distance unit code.
  virtual int AngleUnitIndex() const = 0;  // 0 DMS, 1 gon, 2 mil
  virtual int DistUnitIndex() const = 0;   // 0 metre, 1 US survey foot, 2 international foot
  virtual int CoordOrderIndex() const = 0; // 0 north first (NEZ), 1 east first (ENZ)
  // Texts as shown; read as numbers by the code that needs them.
  virtual std::string RefractionText() const = 0;  // "0.00", "0.14", "0.20"
  virtual std::string GridScaleText() const = 0;   // "1.00"
  // The shown names of the selected units.
  virtual std::string AngleUnitName() const = 0;
  virtual std::string DistUnitName() const = 0;
};

// The installed source (never null).
const SettingsSource& CurrentSettings();
// Installs `source` (not owned; nullptr restores the defaults: DMS, metre,
// NEZ, "0.00", "1.00") and returns the one it replaces.
const SettingsSource* InstallSettingsSource(const SettingsSource* source);

}  // namespace velmora
