#pragma once
// What a finished receive session holds. The instrument exports a feature-code
// list, a list of known points or a measurement job, and says nothing about
// which: the lines themselves decide, in this order.
//
//   1. a plain or a colon code list                       -> Codes
//   2. no job text                                        -> nothing loaded
//   3. job text whose every line has the key SC, NEZ or ENZ -> Coords
//   4. any other job text                                 -> Records

#include "records/working_data.h"
#include "toolkit/core/line_file.h"

namespace velmora {

enum class ReceivedData {
  Ignored,      // neither a code list nor job text; every data set unchanged
  Codes,        // DataMode dmCodes
  Points,       // DataMode dmCoords
  Records,      // DataMode dmRecords
  NoValidData,  // job text that gave no record or no point; its DataMode is set
};

// Loads `lines` into the data set they make and sets data.DataMode to its
// mode. The readers replace the data sets they fill.
ReceivedData LoadReceivedLines(WorkingData& data, const Lines& lines);

// LoadReceivedLines for lines that a lost link cut short: when they give no
// valid data and their last record may lack its later lines, they load again
// without that record.
ReceivedData LoadCutShortLines(WorkingData& data, const Lines& lines);

}  // namespace velmora
