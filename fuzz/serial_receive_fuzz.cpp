// The receive path of a serial session: bytes from the instrument, cut into
// receive events anywhere (a short piece repeated makes the lines that never
// end), taken as lines and classified; the same events answered as requests.
// Taking lines must not depend on where the events were cut, never keeps more
// than one line of bytes waiting, and hands out only whole, trimmed, short
// lines.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/transfer_classify.h"
#include "app/transfer_lines.h"
#include "records/working_data.h"
#include "toolkit/core/line_file.h"
#include "toolkit/core/text.h"

namespace {

using velmora::kMaxReceivedLineLength;

// Each input stays cheap: a stream just past one line's limit, so a line that
// is dropped is reached, with at most so many line feeds, since the cost is in
// the lines taken; a head of the lines is classified.
constexpr std::size_t kMaxStreamBytes = kMaxReceivedLineLength + 16 * 1024;
constexpr std::size_t kMaxLineFeeds = 64;
constexpr std::size_t kClassifiedLines = 16;

void Check(bool condition) {
  if (!condition) std::abort();
}

bool IsTakenLine(const std::string& line) {
  return line.size() <= kMaxReceivedLineLength && line.find("\r\n") == std::string::npos &&
         velmora::TrimView(line) == line;
}

// Cuts `event` after the line feed that uses up `feedsLeft`.
void KeepLineFeeds(std::string& event, std::size_t& feedsLeft) {
  for (std::size_t pos = 0; (pos = event.find('\n', pos)) != std::string::npos; ++pos) {
    if (feedsLeft == 0) {
      event.resize(pos);
      return;
    }
    --feedsLeft;
  }
}

std::vector<std::string> ReceiveEvents(FuzzedDataProvider& input) {
  std::vector<std::string> events;
  std::size_t total = 0;
  std::size_t feedsLeft = kMaxLineFeeds;
  while (input.remaining_bytes() > 0 && total < kMaxStreamBytes && feedsLeft > 0) {
    // Mostly short events, now and then a long run.
    const std::size_t repeat = std::size_t{1} << input.ConsumeIntegralInRange(0, 12);
    const std::string piece = input.ConsumeRandomLengthString(64);
    // The piece repeated, built by doubling.
    const std::size_t length = std::min(piece.size() * repeat, kMaxStreamBytes);
    std::string event = piece;
    while (!event.empty() && event.size() < length) event.append(event, 0, length - event.size());
    KeepLineFeeds(event, feedsLeft);
    total += event.size();
    events.push_back(std::move(event));
  }
  return events;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::vector<std::string> events = ReceiveEvents(input);

  std::string buffer;
  velmora::ReceiveScan scan;
  velmora::Lines lines;
  std::string stream;
  for (const std::string& event : events) {
    buffer += event;
    stream += event;
    const std::size_t before = lines.size();
    Check(velmora::TakeReceivedLines(buffer, scan, lines) == static_cast<int>(lines.size() - before));
    Check(buffer.size() <= kMaxReceivedLineLength + 1);
  }
  for (const std::string& line : lines) Check(IsTakenLine(line));

  velmora::ReceiveScan wholeScan;
  velmora::Lines wholeLines;
  velmora::TakeReceivedLines(stream, wholeScan, wholeLines);
  Check(wholeLines == lines);
  Check(stream == buffer);
  Check(wholeScan.dropping == scan.dropping);

  // Classifying is linear in the lines; a short head of them reaches every
  // kind while thousands of repeated lines would only slow the search.
  lines.resize(std::min<std::size_t>(lines.size(), kClassifiedLines));
  // Loads them as received, and again without the last record where that
  // gives no valid data.
  velmora::WorkingData received;
  velmora::LoadCutShortLines(received, lines);

  int lineCounter = 0;
  for (std::string event : events) {
    const velmora::SendAnswer answer = velmora::AnswerSendRequest(event, lineCounter, 3);
    Check(event.empty());
    Check(answer.step != velmora::SendStep::SendLine || (answer.line >= 0 && answer.line < 3));
  }
  Check(lineCounter >= 0 && lineCounter <= 3);
  return 0;
}
