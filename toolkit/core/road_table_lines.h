#pragma once
// The lines of the road table files (.PHI intersection points, .SEC
// elements, .PVI grade breaks, station lists) as both their readers take
// them: the main window's rows to send (records/road_rows.h) and the road
// window's tables (road/road_table_files.h). Here is which lines are headers
// and where the rows start; what a row must hold is each reader's own.
//
//   table                line 1               line 2                      line 3   line 4          rows
//   intersection points  header               row                                                  from line 2
//   elements (.SEC)      "X0 ,Y0 ,S0 ,Azi0 "  the first element's start   header   first element   from line 5
//   grade breaks         header               row                                                  from line 2
//   station list         header               row                                                  from line 2

#include <cstddef>
#include <string_view>

#include "toolkit/core/text_lines.h"

namespace velmora {

enum class RoadTable { Intersections, Elements, GradeBreaks, Stations };

// The first line of a .SEC file, blanks included.
inline constexpr std::string_view kElementTableHeader = "X0 ,Y0 ,S0 ,Azi0 ";

// A road table file cut at its rows; views into the lines it was cut from,
// which must outlive it.
struct RoadTableLines {
  // .SEC only: lines 2 and 4, "" where the file ends before them.
  std::string_view firstElementStart;
  std::string_view firstElementShape;
  // Whether the file holds every line before its rows.
  bool leadComplete = false;
  TextLines::iterator rows;  // the first row's line
  TextLines::iterator end;
  std::size_t firstRowLine = 0;  // its number, from 1
};

RoadTableLines CutRoadTable(const TextLines& lines, RoadTable table);

}  // namespace velmora
