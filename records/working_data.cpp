/*
 * Empties the main window's data sets and derives known points from the measurement records.
 * ClearRecordsCoordsAndCodes calls the three single clears in turn. RecordsToCoords walks Records
 * once in order, and a NOTE sets a name and code pair that later shots read.
 */
#include "records/working_data.h"

#include "toolkit/core/delimited_split.h"

namespace velmora {

void WorkingData::ClearRecords() {
  Records.clear();
  JobName.clear();
  InstName.clear();
}

void WorkingData::ClearCoords() { Coords.clear(); }

void WorkingData::ClearCodes() { Codes.clear(); }

void WorkingData::ClearRecordsCoordsAndCodes() {
  ClearRecords();
  ClearCoords();
  ClearCodes();
}

void WorkingData::RecordsToCoords() {
  // A note "name:x:code" names the code of the next shot of that name.
  std::string pendingName;
  std::string pendingCode;
  // Coords is appended to and not cleared first, so a second call adds every point again.
  for (const SurveyRecord& record : Records) {
    switch (record.type) {
      case rtSta: {
        const InstrumentStation& sta = record.sta;
        Coords.push_back(MakeCoord(FieldText(sta.name), FieldText(sta.code), sta.y, sta.x, sta.z));
        break;
      }
      case rtBs: {
        const Backsight& bs = record.bs;
        if (bs.hasCoords) Coords.push_back(MakeCoord(FieldText(bs.name), "", bs.n, bs.e, bs.z));
        break;
      }
      case rtSc: {
        const CoordinateObservation& sc = record.sc;
        std::string_view code = FieldText(sc.code);
        // The pair stays set until the next NOTE, so every later codeless shot of that name takes
        // the same code.
        if (code.empty() && FieldText(sc.name) == pendingName) code = pendingCode;
        Coords.push_back(MakeCoord(FieldText(sc.name), code, sc.n, sc.e, sc.z));
        break;
      }
      case rtNote: {
        const std::vector<std::string> items = DelimitedSplit(FieldText(record.note.text), ':');
        // A NOTE with fewer than three items empties both the name and the code, so later shots
        // take no code from an earlier NOTE.
        pendingName = items.size() >= 3 ? items[0] : std::string();
        pendingCode = items.size() >= 3 ? items[2] : std::string();
        break;
      }
      default:
        break;
    }
  }
}

}  // namespace velmora
