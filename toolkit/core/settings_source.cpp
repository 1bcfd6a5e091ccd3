/*
 * Keeps the pointer to the installed settings, aimed at a built-in defaults object whenever none
 * is installed.
 */
#include "toolkit/core/settings_source.h"

namespace velmora {
namespace {

class DefaultSettings : public SettingsSource {
 public:
  int AngleUnitIndex() const override { return 0; }
  int DistUnitIndex() const override { return 0; }
  int CoordOrderIndex() const override { return 0; }
  std::string RefractionText() const override { return "0.00"; }
  std::string GridScaleText() const override { return "1.00"; }
  std::string AngleUnitName() const override { return "DMS"; }
  std::string DistUnitName() const override { return "Meter"; }
};

const DefaultSettings defaults;
const SettingsSource* installed = &defaults;

}  // namespace

const SettingsSource& CurrentSettings() { return *installed; }

const SettingsSource* InstallSettingsSource(const SettingsSource* source) {
  // The defaults are answered as nullptr, so passing the returned value back to
  // InstallSettingsSource restores them, and the defaults object is never handed out.
  const SettingsSource* previous = installed == &defaults ? nullptr : installed;
  installed = source ? source : &defaults;
  return previous;
}

}  // namespace velmora
