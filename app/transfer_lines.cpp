/*
 * Handles the text of a serial transfer. TakeReceivedLines moves each complete CRLF-ended line
 * into the list and keeps the unfinished tail. AnswerSendRequest turns a received carriage return
 * into the next line index to send, or into Finished once lineCount lines are sent.
 */
#include "app/transfer_lines.h"

#include <string_view>

#include "toolkit/core/text.h"

namespace velmora {

int TakeReceivedLines(std::string& buffer, Lines& lines) {
  const std::string_view text(buffer);
  int taken = 0;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string_view::npos; start = end + 2) {
    if (end == start) continue;
    lines.push_back(Trim(text.substr(start, end - start)));
    ++taken;
  }
  // Only consumed text is erased: "A\r\nB" yields "A" and leaves "B" for the next call.
  buffer.erase(0, start);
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
