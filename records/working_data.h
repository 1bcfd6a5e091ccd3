#pragma once
// The main window's data sets in one plain object. The window shows the one
// set that DataMode names; loaders clear and refill the sets they own.

#include <string>
#include <vector>

#include "records/record_model.h"

namespace velmora {

enum DataMode : int {
  dmRecords = 1,  // measurement records as text; also the help view
  dmCoords = 2,
  dmCodes = 3,
  dmCoords3 = 4,
  dmPhiRows = 5,
  dmSecRows = 6,
  dmPviRows = 7,
  dmStations = 8,
};

struct WorkingData {
  // The grid was edited since its view was built.
  bool GridModified = false;
  std::vector<SurveyRecord> Records;
  std::vector<CoordinatePoint> Coords;
  std::vector<FeatureCode> Codes;
  std::vector<PointWithOffsets> Coords3;
  // One list of field texts per row of an opened road table.
  std::vector<std::vector<std::string>> RoadRows;
  std::string JobName;
  std::string InstName;
  int DataMode = dmRecords;

  // Also empties JobName and InstName.
  void ClearRecords();
  void ClearCoords();
  void ClearCodes();
  // The three sets a loader replaces: ClearRecords, ClearCoords and ClearCodes.
  void ClearRecordsCoordsAndCodes();

  bool IsGridModified() const { return GridModified; }
  void SetGridModified() { GridModified = true; }
  void ClearGridModified() { GridModified = false; }

  // Appends one known point per record that carries coordinates: a station
  // (north from `y`, east from `x`), a backsight with coordinates (no code),
  // and a shot with coordinates. A NOTE of at least three ":"-separated items
  // names a point and its code: a following shot of that name without a code
  // takes the code. Records stay as they are.
  void RecordsToCoords();
};

}  // namespace velmora
