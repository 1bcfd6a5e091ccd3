#include "records/code_texts.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "toolkit/core/delimited_split.h"
#include "toolkit/core/text.h"

namespace velmora {
namespace {

constexpr std::size_t kColonCodeFields = 10;
// A plain code list line holds none of these before its trailing blanks.
constexpr std::string_view kNotInPlainCodes = ".,: ";

FeatureCode MakeCode(std::string_view text) {
  FeatureCode code;
  StoreFieldText(code.code, text);
  return code;
}

// One byte search per mark: find_first_of would search the marks at every
// byte of a long line.
bool IsPlainCodeLine(std::string_view line) {
  const std::string_view text = TrimRightView(line);
  return std::none_of(kNotInPlainCodes.begin(), kNotInPlainCodes.end(),
                      [text](char mark) { return text.find(mark) != std::string_view::npos; });
}

void ReplaceCodes(WorkingData& data, std::vector<FeatureCode>&& codes) {
  data.ClearRecordsCoordsAndCodes();
  data.Codes = std::move(codes);
}

}  // namespace

bool LoadPlainCodeList(WorkingData& data, TextLines lines) {
  if (lines.empty()) return false;
  std::vector<FeatureCode> codes;
  for (std::string_view line : lines) {
    if (!IsPlainCodeLine(line)) return false;
    codes.push_back(MakeCode(line));
  }
  ReplaceCodes(data, std::move(codes));
  return true;
}

bool LoadColonCodeList(WorkingData& data, TextLines lines) {
  if (lines.empty()) return false;
  std::vector<FeatureCode> codes;
  std::vector<std::string> fields;
  for (std::string_view line : lines) {
    // One field past the count tells a line of too many; the rest is not split.
    DelimitedSplit(line, ':', fields, kColonCodeFields + 1);
    if (fields.size() != kColonCodeFields) return false;
    codes.push_back(MakeCode(line.substr(0, line.find(':'))));
  }
  ReplaceCodes(data, std::move(codes));
  return true;
}

void WriteCodeList(const WorkingData& data, std::string& text) {
  text.reserve(text.size() + data.Codes.size() * (kFieldSize + 2));
  for (const FeatureCode& code : data.Codes) text.append(FieldText(code.code)).append("\r\n");
}

}  // namespace velmora
