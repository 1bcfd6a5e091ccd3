/*
 * Builds survey records for the reader and writer tests. Each builder starts from ZeroedRecord,
 * sets the type tag and fills only the member for that tag, so every other field stays zero.
 * Names, codes and note text go through StoreFieldText and so keep at most 15 bytes. BsWithCoords
 * and ScObserved first call the plain builder, then set a flag and the extra values it marks as
 * present.
 */
#pragma once
// Records of each type for the readers' and writers' tests,
// and one small job that holds every record type.

#include <string_view>
#include <vector>

#include "records/record_model.h"
#include "records/working_data.h"

namespace velmora::test {

// Takes east before north and stores them in x and y; RecordsToCoords turns a station into a point
// with n from y and e from x.
inline SurveyRecord Sta(std::string_view name, std::string_view code, double instHeight, double east, double north,
                        double z) {
  SurveyRecord r = ZeroedRecord();
  r.type = rtSta;
  StoreFieldText(r.sta.name, name);
  StoreFieldText(r.sta.code, code);
  r.sta.instrumentHeight = instHeight;
  r.sta.x = east;
  r.sta.y = north;
  r.sta.z = z;
  return r;
}

inline SurveyRecord Bs(std::string_view name, double targetHeight, double h, double v, double slopeDist) {
  SurveyRecord r = ZeroedRecord();
  r.type = rtBs;
  StoreFieldText(r.bs.name, name);
  r.bs.targetHeight = targetHeight;
  r.bs.h = h;
  r.bs.v = v;
  r.bs.slopeDistance = slopeDist;
  return r;
}

inline SurveyRecord BsWithCoords(std::string_view name, double targetHeight, double h, double v, double slopeDist,
                                 double north, double east, double z) {
  SurveyRecord r = Bs(name, targetHeight, h, v, slopeDist);
  // RecordsToCoords takes a backsight as a point only when this flag is set.
  r.bs.hasCoords = 1;
  r.bs.n = north;
  r.bs.e = east;
  r.bs.z = z;
  return r;
}

// A BKB record carries only a name and two angles.
inline SurveyRecord Bkb(std::string_view name, double angle1, double angle2) {
  SurveyRecord r = ZeroedRecord();
  r.type = rtBkb;
  StoreFieldText(r.bkb.name, name);
  r.bkb.angle1 = angle1;
  r.bkb.angle2 = angle2;
  return r;
}

inline SurveyRecord Sa(std::string_view name, std::string_view code, double targetHeight, double h, double v) {
  SurveyRecord r = ZeroedRecord();
  r.type = rtSa;
  StoreFieldText(r.sa.name, name);
  StoreFieldText(r.sa.code, code);
  r.sa.targetHeight = targetHeight;
  r.sa.h = h;
  r.sa.v = v;
  return r;
}

inline SurveyRecord Sd(std::string_view name, std::string_view code, double targetHeight, double h, double v,
                       double slopeDist) {
  SurveyRecord r = ZeroedRecord();
  r.type = rtSd;
  StoreFieldText(r.sd.name, name);
  StoreFieldText(r.sd.code, code);
  r.sd.targetHeight = targetHeight;
  r.sd.h = h;
  r.sd.v = v;
  r.sd.slopeDistance = slopeDist;
  return r;
}

inline SurveyRecord Sc(std::string_view name, std::string_view code, double targetHeight, double north, double east,
                       double z) {
  SurveyRecord r = ZeroedRecord();
  r.type = rtSc;
  StoreFieldText(r.sc.name, name);
  StoreFieldText(r.sc.code, code);
  r.sc.targetHeight = targetHeight;
  r.sc.n = north;
  r.sc.e = east;
  r.sc.z = z;
  return r;
}

inline SurveyRecord ScObserved(std::string_view name, std::string_view code, double targetHeight, double north,
                               double east, double z, double h, double v, double slopeDist) {
  SurveyRecord r = Sc(name, code, targetHeight, north, east, z);
  // hasHvd marks that this coordinate shot also carries h, v and a slope distance.
  r.sc.hasHvd = 1;
  r.sc.h = h;
  r.sc.v = v;
  r.sc.slopeDistance = slopeDist;
  return r;
}

inline SurveyRecord Note(std::string_view text) {
  SurveyRecord r = ZeroedRecord();
  r.type = rtNote;
  StoreFieldText(r.note.text, text);
  return r;
}

// Job J1 on instrument TotalStation: a station, a backsight with coordinates,
// a BKB, one shot of each kind, an observed point and a note.
inline WorkingData SampleJob() {
  WorkingData data;
  data.JobName = "J1";
  data.InstName = "TotalStation";
  // BsWithCoords and Sc take north before east, so SC1 sits at n 300, e 100 and P3 at n 250, e
  // 150. The note has the three-item name:x:code form that RecordsToCoords reads.
  data.Records = {
      Sta("P0", "", 1.5, 100, 200, 10),
      BsWithCoords("SC1", 1.6, 0, 90, 100, 300, 100, 10),
      Bkb("K1", 0, 45),
      Sa("P1", "A", 1.5, 30, 90),
      Sd("P2", "B", 1.5, 45, 80, 1000),
      Sc("P3", "C", 0, 250, 150, 11),
      ScObserved("P4", "D", 1.2, 210, 140, 12, 60.5, 85, 50),
      Note("P5:x:E"),
  };
  return data;
}

}  // namespace velmora::test
