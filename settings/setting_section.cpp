/*
 * Turns section "Setting" into a StoredSettings and back; on reading, each index and the grid
 * scale are held to the ranges the dialog uses.
 */
#include "settings/setting_section.h"

#include <string>
#include <utility>
#include <vector>

#include "toolkit/core/convert.h"
#include "toolkit/core/ini_file.h"

namespace velmora {
namespace {

const char* const kSection = "Setting";

int ReadIndex(const TIniFile& file, const char* key, int itemCount) {
  // An index outside 0..itemCount-1 falls back to 0: AngleUnit=5 or -1 with three items reads as
  // 0.
  int index = file.ReadInteger(kSection, key, 0);
  return index >= 0 && index < itemCount ? index : 0;
}

}  // namespace

bool GridScaleInRange(double value) { return value >= 0.9 && value <= 1.1; }

StoredSettings ReadSettingSection(const TIniFile& file) {
  StoredSettings settings;
  settings.angleUnit = ReadIndex(file, "AngleUnit", 3);
  settings.lengthUnit = ReadIndex(file, "LengthUnit", 3);
  settings.kOption = ReadIndex(file, "KOption", 3);
  // A missing key gives 0.0, which is out of range, so the factor becomes 1.0.
  double gridScale = file.ReadFloat(kSection, "GridScale", 0.0);
  settings.gridScale = GridScaleInRange(gridScale) ? gridScale : 1.0;
  settings.coordOrder = ReadIndex(file, "CoordOrder", 2);
  return settings;
}

bool WriteSettingSection(TIniFile& file, const StoredSettings& settings) {
  // All five keys go in one WriteStrings call, whose result is the success reported.
  return file.WriteStrings(kSection, {{"AngleUnit", std::to_string(settings.angleUnit)},
                                      {"LengthUnit", std::to_string(settings.lengthUnit)},
                                      {"KOption", std::to_string(settings.kOption)},
                                      {"GridScale", FloatToStr(settings.gridScale)},
                                      {"CoordOrder", std::to_string(settings.coordOrder)}});
}

}  // namespace velmora
