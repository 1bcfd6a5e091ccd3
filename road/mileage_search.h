#pragma once
// Finding the segment of a list of records ordered by mileage.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

namespace velmora {

// True when every mileage is finite and none is smaller than the one before,
// so that the segment search may bisect.
template <typename Record, typename Mileage>
bool MileagesAscend(const std::vector<Record>& records, Mileage mileage) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (!std::isfinite(mileage(records[i]))) return false;
    if (i > 0 && mileage(records[i]) < mileage(records[i - 1])) return false;
  }
  return true;
}

// The first i with mileage(records[i]) <= m <= mileage(records[i + 1]), so a
// mileage on a boundary belongs to the earlier segment. Bisects when `ascending`
// (as `MileagesAscend` answers for the list), else scans.
template <typename Record, typename Mileage>
std::optional<std::size_t> FindSegment(const std::vector<Record>& records, bool ascending, double m,
                                       Mileage mileage) {
  if (records.size() < 2) return std::nullopt;
  if (!(mileage(records.front()) <= m && m <= mileage(records.back()))) return std::nullopt;
  if (ascending) {
    const auto after = std::lower_bound(
        records.begin() + 1, records.end(), m,
        [&](const Record& record, double value) { return mileage(record) < value; });
    return static_cast<std::size_t>(after - records.begin()) - 1;
  }
  for (std::size_t i = 0; i + 1 < records.size(); ++i) {
    if (mileage(records[i]) <= m && m <= mileage(records[i + 1])) return i;
  }
  return std::nullopt;
}

}  // namespace velmora
