#pragma once
// Opening a text file with the formats of the program's edition
// (RecordsEdition::formats): a format that claims the file by its extension
// or its first lines reads it alone; any other text goes to the format its
// extension names, then to each format read by content, in the registry's
// order, until one accepts it.

#include <string>
#include <string_view>

#include "records/formats/format_fault.h"
#include "records/formats/format_settings.h"
#include "records/formats/records_edition.h"
#include "records/working_data.h"
#include "toolkit/core/text_lines.h"

namespace velmora {

// Loads the lines of a text file (the file's bytes, TextLines::OfText, or a
// line list) into `data` and sets data.DataMode to the
// data set that was filled. A blank file is refused as BlankText and a file
// that no reader accepts as WrongFormat; both leave `data` as it was.
//
// A drawing (a ".dxf" file, or one whose first two lines are "0" and
// "SECTION") goes to the DXF reader alone, in the full edition, and is
// refused as WrongFormat in the transfer-only edition, which reads no
// drawings (its registry lists the DXF format among those it refuses).
//
// Full edition: ".PHI", ".SEC" and ".PVI" (compared without case) go to their
// road-table reader only. Any other text goes through, in order: the station
// list (".csv" files only), DXF points, job text, CASS, GTS-7 and coord3
// points, the plain and the colon code list. `fileName` may be the file's
// path, its name or its extension alone; the extension is taken from the
// name part.
//
// Transfer-only edition: job text, CASS and GTS-7 points, the plain and the
// colon code list, whatever `fileName` holds.
//
// OpenTextFile does the same with the text file at `path`; Unreadable, with
// nothing changed, when the file cannot be read. A file in UTF-8 or UTF-16
// (TextFileEncoding) is read as such: its text becomes code page 936 data
// before any reader sees it. UTF-16 without a byte order mark
// (IsUnmarkedUtf16File) is refused as WrongFormat, before any reader
// sees its bytes as code page 936. A text that may be
// job text is first read in pieces for the job text reader, so that a large
// job's text is never held beside its records.
FormatDone OpenTextData(WorkingData& data, TextLines lines, std::string_view fileName, const RecordsEdition& edition,
                        const FormatSettings& settings);
FormatDone OpenTextFile(WorkingData& data, const std::string& path, std::string_view fileName,
                        const RecordsEdition& edition, const FormatSettings& settings);

}  // namespace velmora
