#pragma once
// Section "Setting" of the initialisation file: the five measurement settings
// as the settings dialog stores them.

#include <string>

namespace velmora {

class TIniFile;

struct StoredSettings {
  int angleUnit = 0;   // item index: 0 DMS, 1 gon, 2 mil
  int lengthUnit = 0;  // item index: 0 metre, 1 US survey foot, 2 international foot
  int kOption = 0;     // item index: 0 "0.00", 1 "0.14", 2 "0.20"
  double gridScale = 1.0;
  int coordOrder = 0;  // item index: 0 NEZ, 1 ENZ
};

// 0.9 <= value <= 1.1; NaN is out of range.
bool GridScaleInRange(double value);

// Missing keys, values out of range and a missing file give the defaults.
StoredSettings ReadSettingSection(const TIniFile& file);

// Writes "AngleUnit", "LengthUnit", "KOption", "GridScale" and "CoordOrder" in
// this order, all or none; false (with file.LastError()) when the file cannot
// be stored.
bool WriteSettingSection(TIniFile& file, const StoredSettings& settings);

}  // namespace velmora
