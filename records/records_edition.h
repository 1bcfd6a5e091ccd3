#pragma once
// Where the two editions' record code differs. Each edition's folder
// (records/full_edition/, records/transfer_only_edition/) defines these for
// its library; the shared readers and writers call them.

#include <span>
#include <string_view>

#include "records/working_data.h"
#include "toolkit/core/text_lines.h"

namespace velmora {

// The coordinate order in which point texts are read, and written when no
// order is given.
int PointTextCoordOrder();

// Where the text entities of a drawing's point stand, as offsets in metres
// from its coordinates of groups 10 and 20.
struct DxfTextOffset {
  double d1;
  double d2;
};

// How a drawing of known points is written: its distance unit, whether group
// 10 holds east, and where the name, height and code texts stand.
struct DxfPlacement {
  int unit;
  bool eastFirst;
  DxfTextOffset name;
  DxfTextOffset height;
  DxfTextOffset code;
};

DxfPlacement CurrentDxfPlacement();

using TextReader = bool (*)(WorkingData&, TextLines);

// A reader and the data set it fills.
struct TextReaderStep {
  TextReader reader;
  DataMode mode;
};

// A reader chosen by the file name's extension (upper case, with the dot).
// With `only`, a file of that extension goes to it alone; otherwise the
// content readers follow when it refuses the file.
struct ExtensionReader {
  std::string_view extension;
  TextReaderStep step;
  bool only;
};

// The readers a text file is opened with: a drawing goes to the drawing
// reader alone (none in an edition that reads no drawings); any other text
// first to the reader its extension names, if any, then to the content
// readers in order.
struct TextReaders {
  std::span<const ExtensionReader> byExtension;
  std::span<const TextReaderStep> byContent;
  const TextReaderStep* drawing;
};

extern const TextReaders kTextReaders;

// Job text's content reader. A text that only looks like job text goes on to
// the other readers.
bool LoadJobText(WorkingData& data, TextLines lines);

}  // namespace velmora
