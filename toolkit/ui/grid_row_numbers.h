#pragma once
// Which rows of a grid show their own index in the number column. A numbered
// row reads "#" and its index, and keeps reading its index as rows are
// inserted or deleted above it, so numbering every row below an edit costs
// nothing per row. The rows that hold a text of their own instead are kept
// as ranges, so the cost of an edit grows with the ranges, not the rows.

#include <algorithm>
#include <iterator>
#include <map>

namespace velmora {

class GridRowNumbers {
 public:
  bool Numbered(int row) const {
    auto range = texts_.upper_bound(row);
    return range == texts_.begin() || std::prev(range)->second <= row;
  }

  // `row` holds a text of its own.
  void SetText(int row) { AddTexts(row, row + 1); }

  // Rows `from` on read their index.
  void NumberFrom(int from) {
    auto range = texts_.lower_bound(from);
    if (range != texts_.begin() && std::prev(range)->second > from) std::prev(range)->second = from;
    texts_.erase(range, texts_.end());
  }

  // A row with a text of its own goes in at `row`.
  void Insert(int row) {
    auto range = texts_.upper_bound(row);
    if (range != texts_.begin() && std::prev(range)->first < row && std::prev(range)->second > row)
      ++std::prev(range)->second;
    MoveFrom(row, 1);
    AddTexts(row, row + 1);
  }

  void Remove(int row) {
    auto range = texts_.upper_bound(row);
    if (range != texts_.begin() && std::prev(range)->second > row) {
      auto holding = std::prev(range);
      if (--holding->second == holding->first) texts_.erase(holding);
    }
    MoveFrom(row + 1, -1);
    Merge(row);
  }

  // Rows `from` to `to` (not included) are new and hold empty texts.
  void AddTexts(int from, int to) {
    if (from >= to) return;
    auto range = texts_.upper_bound(from);
    if (range != texts_.begin() && std::prev(range)->second >= from) {
      auto holding = std::prev(range);
      holding->second = std::max(holding->second, to);
      from = holding->first;
    } else {
      texts_[from] = to;
    }
    // Ranges that the new one reaches become part of it.
    auto joined = texts_.find(from);
    for (auto next = std::next(joined); next != texts_.end() && next->first <= joined->second; next = texts_.erase(next))
      joined->second = std::max(joined->second, next->second);
  }

  // Rows at and past `count` are gone.
  void Truncate(int count) { NumberFrom(count); }

 private:
  // Moves the ranges that start at or after `from` by `by` rows.
  void MoveFrom(int from, int by) {
    std::map<int, int> moved;
    for (auto it = texts_.lower_bound(from); it != texts_.end();) {
      moved.emplace(it->first + by, it->second + by);
      it = texts_.erase(it);
    }
    texts_.merge(moved);
  }

  // Joins the ranges that meet at `row`.
  void Merge(int row) {
    auto after = texts_.find(row);
    if (after == texts_.end() || after == texts_.begin()) return;
    auto before = std::prev(after);
    if (before->second != row) return;
    before->second = after->second;
    texts_.erase(after);
  }

  // Start row -> end row (not included) of each range of rows with texts.
  std::map<int, int> texts_;
};

}  // namespace velmora
