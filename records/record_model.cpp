#include "records/record_model.h"

#include <algorithm>

#include "toolkit/core/code_page.h"

namespace velmora {
namespace {

template <std::size_t N>
bool InTable(const std::array<std::string_view, N>& table, std::string_view key) {
  return std::find(table.begin(), table.end(), key) != table.end();
}

}  // namespace

void StoreFieldText(char* field, std::size_t fieldSize, std::string_view text) {
  const std::string kept = CutAtCharBoundary(text, fieldSize - 1);
  std::memset(field, 0, fieldSize);
  std::memcpy(field, kept.data(), kept.size());
}

coord_item MakeCoord(std::string_view name, std::string_view code, double n, double e, double z) {
  coord_item point{};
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

std::string_view LineKey(std::string_view line) {
  std::string_view key = line.substr(0, kLineKeyColumns);
  while (!key.empty() && static_cast<unsigned char>(key.back()) <= 32) key.remove_suffix(1);
  return key;
}

RecordType RecordTypeOfKey(std::string_view line) {
  static constexpr std::array<std::string_view, 7> kRecordKeys = {"STA", "BS", "BKB", "SA",
                                                                 "SD",  "SC", "NOTE"};
  const std::string_view key = LineKey(line);
  for (std::size_t i = 0; i < kRecordKeys.size(); ++i) {
    if (key == kRecordKeys[i]) return static_cast<RecordType>(i + 1);
  }
  return rtUnknown;
}

bool IsJobTextKey(std::string_view key) { return InTable(JobTextKeys, key); }
bool IsOneLineKey(std::string_view key) { return InTable(OneLineKeys, key); }
bool IsRecordStartKey(std::string_view key) { return InTable(RecordStartKeys, key); }

}  // namespace velmora
