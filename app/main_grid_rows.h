#pragma once
// Rows of the main window's grid, shared by building the views and editing
// them: a data row carries "#" and its number in column 0.

#include <initializer_list>
#include <string>

#include "toolkit/core/format.h"
#include "toolkit/ui/string_grid.h"

namespace velmora {

inline std::string RowNumber(int number) { return Sprintf("#%d", number); }

// Empties every cell of `row`, its number included.
inline void EmptyRow(TStringGrid& grid, int row) {
  for (int col = 0; col < grid.ColCount(); ++col) grid.SetCells(col, row, "");
}

// Sets the titles of the columns, then their widths: each at least as wide
// as its title needs in the current language. Without widths the columns keep
// theirs, widened where a title needs it.
void SetColumns(TStringGrid& grid, std::initializer_list<std::string> titles,
                std::initializer_list<int> widths = {});

}  // namespace velmora
