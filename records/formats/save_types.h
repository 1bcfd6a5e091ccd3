#pragma once
// The file types the save dialog offers for each data set: the key of the
// translated filter list the dialog shows, and the writer of each of its
// entries, in the list's order (entry 1 first).
//
//   SAVE_JOB_FILTER    1, 2 comma measured file; 3 CASS points; 4 DXF points;
//                      5 GTS-7 with HD; 6 GTS-7 with SD; 7 GTS-7 all data;
//                      8 GTS-7 points; 9 job text
//   SAVE_COORD_FILTER  1, 3, 4 CASS points; 2 DXF points; 5 GTS-7 points
//   SAVE_CODE_FILTER   every entry: the plain code list

#include <span>
#include <string>
#include <string_view>

#include "records/formats/file_format.h"
#include "records/working_data.h"

#include "toolkit/core/ui_texts.h"

namespace velmora {

// One entry of a filter list. The point formats of a job's list write the
// known points its records carry; they exist only while the writer runs.
struct SaveEntry {
  const FileFormat* format;
  bool pointsOfRecords;
};

struct SaveTypes {
  TextKey filterKey;
  // Entries 1 to n of the filter list; an index past them has no writer, and
  // a list of one entry serves every index.
  std::span<const SaveEntry> entries;
};

extern const SaveTypes kJobSaveTypes;
extern const SaveTypes kCoordSaveTypes;
extern const SaveTypes kCodeSaveTypes;

// The entry of `filterIndex`; nullptr for an index without a writer.
const SaveEntry* SaveEntryAt(const SaveTypes& types, int filterIndex);

// `fileName` as a save under `filterIndex` stores it: with the extension the
// entry's format is saved under (FileFormat::savedExtension) appended when the
// name does not already end in it, in any case ("K1.5" becomes "K1.5.gt7");
// as it is for any other entry.
std::string SavedFileName(const SaveTypes& types, int filterIndex, const std::string& fileName);

// Appends the text that the writer of `filterIndex` makes of `data`. Refused
// as NoWriter for an index without a writer. The points a job's records
// carry are put in data.Coords while the writer runs, and the points held
// before are put back. A refraction or grid scale text that is not a number
// throws EConvertError before anything is appended.
FormatDone WriteSaveEntry(WorkingData& data, std::string& text, const SaveTypes& types, int filterIndex,
                          const std::string& fileName, const FormatSettings& settings);

}  // namespace velmora
