#include "records/code_texts.h"

#include <string_view>
#include <vector>

#include "toolkit/core/delimited_split.h"
#include "toolkit/core/text.h"

namespace velmora {
namespace {

constexpr std::size_t kColonCodeFields = 10;

code_item MakeCode(std::string_view text) {
  code_item code;
  StoreFieldText(code.code, text);
  return code;
}

bool IsPlainCodeLine(std::string_view line) {
  return TrimRight(line).find_first_of(".,: ") == std::string::npos;
}

void ReplaceCodes(WorkingData& data, std::vector<code_item>&& codes) {
  data.ClearRecordsCoordsAndCodes();
  data.Codes = std::move(codes);
}

}  // namespace

bool LoadPlainCodeList(WorkingData& data, const Lines& lines) {
  if (lines.empty()) return false;
  std::vector<code_item> codes;
  codes.reserve(lines.size());
  for (const std::string& line : lines) {
    if (!IsPlainCodeLine(line)) return false;
    codes.push_back(MakeCode(line));
  }
  ReplaceCodes(data, std::move(codes));
  return true;
}

bool LoadColonCodeList(WorkingData& data, const Lines& lines) {
  if (lines.empty()) return false;
  std::vector<code_item> codes;
  codes.reserve(lines.size());
  for (const std::string& line : lines) {
    if (DelimitedSplit(line, ':').size() != kColonCodeFields) return false;
    codes.push_back(MakeCode(std::string_view(line).substr(0, line.find(':'))));
  }
  ReplaceCodes(data, std::move(codes));
  return true;
}

void WriteCodeList(const WorkingData& data, Lines& lines) {
  lines.reserve(lines.size() + data.Codes.size());
  for (const code_item& code : data.Codes) lines.push_back(CodeText(code.code));
}

}  // namespace velmora
