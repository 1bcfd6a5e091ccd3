#pragma once
// A road table file as the road window loads and saves it: the table it
// holds, the name it is saved under and its dialogs' filter, its reader into
// records held aside, and its writer of the design's table. The four
// descriptors are defined beside each other (road_table_format.cpp) over the
// readers and writers of road/road_table_files.h.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "road/road_design.h"
#include "road/road_table_files.h"
#include "toolkit/core/expected.h"
#include "toolkit/core/road_table_lines.h"
#include "toolkit/core/text_lines.h"
#include "toolkit/core/ui_texts.h"

namespace velmora {

// What a table file held, read aside so that a refused file changes nothing
// the design holds; only the list of the file's own table is filled.
struct RoadTableRows {
  std::vector<IntersectionPoint> intersections;
  std::vector<Element> elements;
  std::vector<GradeBreak> gradeBreaks;
  std::vector<Station> stations;
  int skippedLines = 0;  // element lines without a field, passed over
};

struct RoadTableFormat {
  RoadTable table{};
  // With the dot, as saved: the save dialog's default extension, and the one
  // a loaded file's name must end in, in any case, unless `readsAnyName`.
  std::string_view extension{};
  bool readsAnyName = false;
  // The filter of the open and save dialogs.
  TextKey filter{};
  Expected<RoadTableRows, TableRefusal> (*read)(TextLines lines) = nullptr;
  // The file's text of the design's table under `headers`; nothing for an
  // empty table, which is not saved.
  std::optional<std::string> (*write)(const RoadDesign& design, const Cells& headers) = nullptr;
};

const RoadTableFormat& RoadTableFormatOf(RoadTable table);

}  // namespace velmora
