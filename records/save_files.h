#pragma once
// The save command's three data sets: the save dialog, the overwrite
// question, the writer of the chosen filter entry, and one safe store of the
// file's text, built in one buffer (each line followed by CR LF). A failed
// store leaves the old file whole and shows its reason; nothing is stored when
// the dialog is cancelled, the overwrite is declined, or the chosen writer
// refuses.
//
// `saveDialog` is the save dialog's state, kept by its owner between saves:
// its filter and default extension ("txt") are set here, and the chosen file
// name and filter index are left in it.
//
// Filter entries (1-based, in the order of the filter lists' texts):
//   SAVE_JOB_FILTER    1, 2 comma measured file; 3 CASS points; 4 DXF points;
//                      5 GTS-7 with HD; 6 GTS-7 with SD; 7 GTS-7 all data;
//                      8 GTS-7 points; 9 job text
//   SAVE_COORD_FILTER  1, 3, 4 CASS points; 2 DXF points; 5 GTS-7 points
//   SAVE_CODE_FILTER   every entry: the plain code list

#include <string>
#include <string_view>

#include "records/working_data.h"
#include "toolkit/core/line_file.h"
#include "toolkit/core/user_dialogs.h"

namespace velmora {

// Measurement records; the caller holds some.
void SaveJob(WorkingData& data, FileDialogOptions& saveDialog);
// Known points and feature codes: an empty set shows `no_data_to_save` and
// opens no dialog.
void SaveCoords(WorkingData& data, FileDialogOptions& saveDialog);
void SaveCodes(WorkingData& data, FileDialogOptions& saveDialog);

// Appends to `text` the lines of the records' writer of `filterIndex`, each
// followed by CR LF, and answers true,
// or false with nothing appended for an index without a writer and for a
// GTS-7 export that refused `fileName` or the angle unit. The point formats
// convert the records into known points only while they write. A refraction
// or grid scale text that is not a number throws EConvertError before
// anything is appended.
bool FillJobSave(WorkingData& data, std::string& text, int filterIndex, const std::string& fileName);

// Runs the save dialog with `filter` and, when the chosen file exists, asks
// `if_overwrite`; true when the file may be written.
bool ChooseSaveFile(FileDialogOptions& saveDialog, std::string_view filter);
// Stores `text` (or `lines`, each followed by CR LF) with one safe write; on
// failure shows the reason and answers false.
bool StoreSavedText(const std::string& path, std::string_view text);
bool StoreSavedLines(const std::string& path, const Lines& lines);

}  // namespace velmora
