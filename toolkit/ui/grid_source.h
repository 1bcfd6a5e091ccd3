#pragma once
// The rows a grid shows without holding their texts: the grid asks for a
// cell only when it is shown or read, so a million rows cost what their
// source costs.

#include <cstddef>
#include <string>

namespace velmora {

class GridSource {
 public:
  virtual ~GridSource() = default;
  virtual std::size_t Count() const = 0;
  // The text of column `col` (0 is the number column) of row `index`, below
  // Count(), in code page 936; "" for a column the row does not have.
  virtual std::string Cell(int col, std::size_t index) const = 0;
};

}  // namespace velmora
