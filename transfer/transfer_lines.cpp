#include "transfer/transfer_lines.h"

#include <algorithm>
#include <string_view>

#include "toolkit/core/text.h"

namespace velmora {
namespace {

// Where the first CR LF at or after `from` starts, or npos: a byte search for
// each LF, which then needs one look back.
std::size_t FindLineEnd(std::string_view text, std::size_t from) {
  for (std::size_t lf = from + 1; (lf = text.find('\n', lf)) != std::string_view::npos; ++lf) {
    if (text[lf - 1] == '\r') return lf - 1;
  }
  return std::string_view::npos;
}

}  // namespace

int TakeReceivedLines(std::string& buffer, ReceiveScan& scan, Lines& lines) {
  const std::string_view text(buffer);
  int taken = 0;
  std::size_t start = 0;
  for (std::size_t end; (end = FindLineEnd(text, std::max(start, scan.scanned))) != std::string_view::npos;
       start = end + 2) {
    const std::size_t length = end - start;
    if (length > 0 && length <= kMaxReceivedLineLength && !scan.dropping) {
      lines.push_back(Trim(text.substr(start, length)));
      ++taken;
    }
    scan.dropping = false;
  }
  // A final CR may be the first half of the unfinished line's end.
  const std::size_t unfinished = text.size() - start - (text.ends_with('\r') ? 1 : 0);
  if (unfinished > kMaxReceivedLineLength) scan.dropping = true;
  buffer.erase(0, scan.dropping ? start + unfinished : start);
  scan.scanned = buffer.empty() ? 0 : buffer.size() - 1;
  return taken;
}

SendAnswer AnswerSendRequest(std::string& buffer, int& lineCounter, int lineCount) {
  SendAnswer answer;
  if (buffer.find('\r') != std::string::npos) {
    if (lineCounter >= lineCount) {
      answer.step = SendStep::Finished;
    } else {
      answer.step = SendStep::SendLine;
      answer.line = lineCounter++;
    }
  }
  buffer.clear();
  return answer;
}

}  // namespace velmora
