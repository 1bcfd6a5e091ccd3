/*
 * Fills and reads fixed text fields and looks up job-text keys. Each key is packed into one 64-bit
 * number, with its size in the top byte and up to 7 bytes below, so a table lookup compares
 * integers. The key tables are packed at compile time from the header's tables.
 */
#include "records/record_model.h"

#include <algorithm>
#include <cstdint>

#include "toolkit/core/code_page.h"

namespace velmora {
namespace {

// Keys are looked up on every line of a job text, so each is compared as one
// number: its bytes and its size packed together, exact for up to 7 bytes.
constexpr std::size_t kMaxPackedKey = 7;

// For "BS": 2 << 56, then 'B' in the lowest byte and 'S' at bits 8 to 15. Bytes past the seventh
// are dropped, so callers must reject longer keys first. The size byte keeps a key from matching a
// longer one whose extra bytes are zero.
constexpr std::uint64_t PackedKey(std::string_view key) {
  std::uint64_t packed = std::uint64_t{key.size()} << 56;
  for (std::size_t i = 0; i < key.size() && i < kMaxPackedKey; ++i)
    packed |= std::uint64_t{static_cast<unsigned char>(key[i])} << (8 * i);
  return packed;
}

template <std::size_t N>
constexpr std::array<std::uint64_t, N> PackedKeys(const std::array<std::string_view, N>& table) {
  std::array<std::uint64_t, N> packed{};
  for (std::size_t i = 0; i < N; ++i) packed[i] = PackedKey(table[i]);
  return packed;
}

constexpr auto kJobTextKeys = PackedKeys(JobTextKeys);
constexpr auto kOneLineKeys = PackedKeys(OneLineKeys);
constexpr auto kRecordStartKeys = PackedKeys(RecordStartKeys);

}  // namespace

void StoreFieldText(char* field, std::size_t fieldSize, std::string_view text) {
  // Cutting to fieldSize - 1 bytes leaves room for the ending zero. The memset also zeroes
  // whatever an earlier text left behind.
  const std::string kept = CutAtCharBoundary(text, fieldSize - 1);
  std::memset(field, 0, fieldSize);
  std::memcpy(field, kept.data(), kept.size());
}

CoordinatePoint MakeCoord(std::string_view name, std::string_view code, double n, double e, double z) {
  CoordinatePoint point{};
  StoreFieldText(point.name, name);
  StoreFieldText(point.code, code);
  point.n = n;
  point.e = e;
  point.z = z;
  return point;
}

std::string PointNameText(const char (&name)[kFieldSize]) {
  const std::string_view text = FieldText(name);
  return text.empty() ? std::string("NONAME") : std::string(text);
}

std::string CodeText(const char (&code)[kFieldSize]) { return std::string(FieldText(code)); }

std::string NoteText(const char (&text)[kNoteSize]) { return std::string(FieldText(text)); }

RecordType RecordTypeOfKey(std::string_view line) {
  // In the order of the types, from rtSta on.
  static constexpr auto kRecordKeys = PackedKeys(std::array<std::string_view, 7>{"STA", "BS", "BKB", "SA", "SD", "SC", "NOTE"});
  const std::string_view key = LineKey(line);
  // No table key is longer than 7 bytes, and a longer key could not be packed exactly, so it is
  // unknown.
  if (key.size() > kMaxPackedKey) return rtUnknown;
  const auto found = std::find(kRecordKeys.begin(), kRecordKeys.end(), PackedKey(key));
  // Adding 1 maps table position 0 ("STA") to rtSta = 1, through position 6 ("NOTE") to rtNote =
  // 7.
  return found == kRecordKeys.end() ? rtUnknown : static_cast<RecordType>(found - kRecordKeys.begin() + 1);
}

JobTextKeyKind KindOfJobTextKey(std::string_view key) {
  if (key.size() > kMaxPackedKey) return jkNone;
  const std::uint64_t packed = PackedKey(key);
  const auto in = [packed](const auto& table) { return std::find(table.begin(), table.end(), packed) != table.end(); };
  // The order matters: "BKB" is also in JobTextKeys but is found here first as a one-line key.
  // Keys such as "XYZ" or "HVD" reach only the last table and count as continuations.
  if (in(kOneLineKeys)) return jkOneLine;
  if (in(kRecordStartKeys)) return jkRecordStart;
  return in(kJobTextKeys) ? jkContinuation : jkNone;
}

}  // namespace velmora
