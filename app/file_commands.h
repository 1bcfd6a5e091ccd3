#pragma once
// The open and save commands' talk with the user: what became of a file read
// or written, and the save command for each data set: the save dialog with
// the data set's file types, the overwrite question, the writer of the chosen
// entry, and one safe store of the file's text, built in one buffer (each
// line followed by CR LF). A failed store leaves the old file whole and shows
// its reason; nothing is stored when the dialog is cancelled, the overwrite is
// declined, or the chosen writer refuses.
//
// `saveDialog` is the save dialog's state, kept by its owner between saves:
// its filter and default extension ("txt") are set here, and the chosen file
// name and filter index are left in it. A file type whose format is saved
// under an extension of its own (GTS-7 measured files) gives it to a chosen
// name that ends otherwise (SavedFileName), before the overwrite question.

#include <string>
#include <string_view>

#include "app/file_commands_faults.h"
#include "records/formats/format_settings.h"
#include "records/formats/save_types.h"
#include "records/working_data.h"
#include "toolkit/core/line_file.h"
#include "toolkit/core/user_dialogs.h"

namespace velmora {

// Measurement records; the caller holds some.
void SaveJob(WorkingData& data, FileDialogOptions& saveDialog, const FormatSettings& settings);
// Known points and feature codes: an empty set shows `no_data_to_save` and
// opens no dialog.
void SaveCoords(WorkingData& data, FileDialogOptions& saveDialog, const FormatSettings& settings);
void SaveCodes(WorkingData& data, FileDialogOptions& saveDialog, const FormatSettings& settings);

// Runs the save dialog with `filter` and, when the chosen file exists, asks
// `if_overwrite`; true when the file may be written.
bool ChooseSaveFile(FileDialogOptions& saveDialog, std::string_view filter);
// Stores `text` (or `lines`, each followed by CR LF) with one safe write; on
// failure shows the reason and answers false.
bool StoreSavedText(const std::string& path, std::string_view text);
bool StoreSavedLines(const std::string& path, const Lines& lines);

}  // namespace velmora
