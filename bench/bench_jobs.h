#pragma once
// The large data sets of the benchmarks, built the same way by every one.

#include <string>
#include <vector>

#include "records/working_data.h"
#include "toolkit/core/format.h"

namespace velmora::bench {

// Ten records in every ten: 5 SD, 3 SC with observation, 1 STA, 1 BS; as job
// text about 2.3 lines and 71 bytes per record.
inline SurveyRecord JobRecord(std::size_t i) {
  SurveyRecord r = ZeroedRecord();
  const std::string name = Sprintf("P%zu", i);
  const double value = static_cast<double>(i % 1000) * 0.125;
  switch (i % 10) {
    case 0:
      r.type = rtSta;
      StoreFieldText(r.sta.name, name);
      StoreFieldText(r.sta.code, "STN");
      r.sta.instrumentHeight = 1.5;
      r.sta.x = 1000 + value;
      r.sta.y = 2000 + value;
      r.sta.z = 50;
      break;
    case 1:
      r.type = rtBs;
      StoreFieldText(r.bs.name, name);
      r.bs.targetHeight = 1.6;
      r.bs.h = value;
      r.bs.v = 90;
      r.bs.slopeDistance = 100 + value;
      break;
    case 2:
    case 3:
    case 4:
      r.type = rtSc;
      StoreFieldText(r.sc.name, name);
      StoreFieldText(r.sc.code, "TREE");
      r.sc.targetHeight = 1.2;
      r.sc.n = 5000 + value;
      r.sc.e = 6000 - value;
      r.sc.z = 12.5;
      r.sc.hasHvd = 1;
      r.sc.h = value;
      r.sc.v = 88.25;
      r.sc.slopeDistance = 30 + value;
      break;
    default:
      r.type = rtSd;
      StoreFieldText(r.sd.name, name);
      StoreFieldText(r.sd.code, "EDGE");
      r.sd.targetHeight = 1.3;
      r.sd.h = value;
      r.sd.v = 91.5;
      r.sd.slopeDistance = 45 + value;
      break;
  }
  return r;
}

inline WorkingData LargeJob(std::size_t count) {
  WorkingData data;
  data.JobName = "BENCH";
  data.InstName = "TS";
  data.Records.reserve(count);
  for (std::size_t i = 0; i < count; ++i) data.Records.push_back(JobRecord(i));
  return data;
}

// Known points with names, every third without a code.
inline std::vector<CoordinatePoint> LargePoints(std::size_t count) {
  std::vector<CoordinatePoint> points;
  points.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const double value = static_cast<double>(i % 10000) * 0.125;
    points.push_back(MakeCoord(Sprintf("P%zu", i), i % 3 == 0 ? "" : "TREE", 2500000 + value, 500000 - value,
                               12.5 + value));
  }
  return points;
}

}  // namespace velmora::bench
