#include "toolkit/core/road_table_lines.h"

namespace velmora {

RoadTableLines CutRoadTable(const TextLines& lines, RoadTable table) {
  RoadTableLines cut;
  const std::size_t leadLines = table == RoadTable::Elements ? 4 : 1;
  cut.rows = lines.begin();
  cut.end = lines.end();
  std::size_t line = 0;
  for (; line < leadLines && cut.rows != cut.end; ++line, ++cut.rows) {
    if (table != RoadTable::Elements) continue;
    if (line == 1) cut.firstElementStart = *cut.rows;
    if (line == 3) cut.firstElementShape = *cut.rows;
  }
  // A shorter file stops early: rows equals end and this is false.
  cut.leadComplete = line == leadLines;
  cut.firstRowLine = leadLines + 1;
  return cut;
}

}  // namespace velmora
