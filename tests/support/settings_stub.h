/*
 * Code that reads settings during a test gets these fields, which can be set before the call or
 * between calls. The defaults are index 0, refraction "0.00", grid scale "1.00", "DMS" and
 * "Meter". Each getter returns its field as it stands at call time. The destructor reinstalls the
 * previous source, so stubs must end in reverse order.
 */
#pragma once
// Stands in for the settings dialog: the fields are what its controls show.
// Installs itself for its lifetime.

#include <string>

#include "toolkit/core/settings_source.h"

namespace velmora::test {

class SettingsStub : public SettingsSource {
 public:
  SettingsStub() : previous_(InstallSettingsSource(this)) {}
  ~SettingsStub() override { InstallSettingsSource(previous_); }
  SettingsStub(const SettingsStub&) = delete;
  SettingsStub& operator=(const SettingsStub&) = delete;

  // The index fields are the selected positions of the dialog's lists.
  int angleUnitIndex = 0;
  int distUnitIndex = 0;
  int coordOrderIndex = 0;
  std::string refractionText = "0.00";
  std::string gridScaleText = "1.00";
  std::string angleUnitName = "DMS";
  std::string distUnitName = "Meter";

  int AngleUnitIndex() const override { return angleUnitIndex; }
  int DistUnitIndex() const override { return distUnitIndex; }
  int CoordOrderIndex() const override { return coordOrderIndex; }
  std::string RefractionText() const override { return refractionText; }
  std::string GridScaleText() const override { return gridScaleText; }
  std::string AngleUnitName() const override { return angleUnitName; }
  std::string DistUnitName() const override { return distUnitName; }

 private:
  const SettingsSource* previous_;
};

}  // namespace velmora::test
