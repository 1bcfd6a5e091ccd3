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
#include <string_view>
#include <vector>

#include "records/working_data.h"
#include "toolkit/core/line_file.h"
#include "toolkit/core/text.h"
#include "transfer/transfer_classify.h"
#include "transfer/transfer_lines.h"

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

// No CR LF inside: no LF (they are few) follows a CR.
bool HoldsNoLineEnd(std::string_view line) {
  for (std::size_t lf = line.find('\n', 1); lf != std::string_view::npos; lf = line.find('\n', lf + 1)) {
    if (line[lf - 1] == '\r') return false;
  }
  return true;
}

bool IsTakenLine(const std::string& line) {
  return line.size() <= kMaxReceivedLineLength && HoldsNoLineEnd(line) && velmora::TrimView(line) == line;
}

// Cuts `event` after the line feed that uses up `feedsLeft`.
void KeepLineFeeds(std::string_view& event, std::size_t& feedsLeft) {
  for (std::size_t pos = 0; (pos = event.find('\n', pos)) != std::string_view::npos; ++pos) {
    if (feedsLeft == 0) {
      event = event.substr(0, pos);
      return;
    }
    --feedsLeft;
  }
}

// The receive events, one after another in `stream`; `ends` holds where each
// ends. Both keep their room from input to input: a stream of tens of
// kilobytes allocated afresh for each input costs more than reading it.
struct ReceiveEvents {
  std::string stream;
  std::vector<std::size_t> ends;

  std::string_view Event(std::size_t i) const {
    const std::size_t begin = i == 0 ? 0 : ends[i - 1];
    return std::string_view(stream).substr(begin, ends[i] - begin);
  }

  void Fill(FuzzedDataProvider& input) {
    stream.clear();
    ends.clear();
    std::size_t feedsLeft = kMaxLineFeeds;
    while (input.remaining_bytes() > 0 && stream.size() < kMaxStreamBytes && feedsLeft > 0) {
      // Mostly short events, now and then a long run.
      const std::size_t repeat = std::size_t{1} << input.ConsumeIntegralInRange(0, 12);
      const std::string piece = input.ConsumeRandomLengthString(64);
      // The piece repeated, built by doubling.
      const std::size_t begin = stream.size();
      const std::size_t length = std::min(piece.size() * repeat, kMaxStreamBytes);
      stream += piece;
      while (!piece.empty() && stream.size() - begin < length)
        stream.append(stream, begin, std::min(stream.size() - begin, length - (stream.size() - begin)));
      std::string_view event = std::string_view(stream).substr(begin);
      KeepLineFeeds(event, feedsLeft);
      stream.resize(begin + event.size());
      ends.push_back(stream.size());
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  static ReceiveEvents events;
  events.Fill(input);

  static std::string buffer;
  buffer.clear();
  velmora::ReceiveScan scan;
  velmora::Lines lines;
  for (std::size_t i = 0; i < events.ends.size(); ++i) {
    buffer += events.Event(i);
    const std::size_t before = lines.size();
    Check(velmora::TakeReceivedLines(buffer, scan, lines) == static_cast<int>(lines.size() - before));
    Check(buffer.size() <= kMaxReceivedLineLength + 1);
  }
  for (const std::string& line : lines) Check(IsTakenLine(line));

  static std::string whole;
  whole.assign(events.stream);
  velmora::ReceiveScan wholeScan;
  velmora::Lines wholeLines;
  velmora::TakeReceivedLines(whole, wholeScan, wholeLines);
  Check(wholeLines == lines);
  Check(whole == buffer);
  Check(wholeScan.dropping == scan.dropping);

  // Classifying is linear in the lines; a short head of them reaches every
  // kind while thousands of repeated lines would only slow the search.
  lines.resize(std::min<std::size_t>(lines.size(), kClassifiedLines));
  // Loads them as received, and again without the last record where that
  // gives no valid data.
  velmora::WorkingData received;
  velmora::LoadCutShortLines(received, lines);

  int lineCounter = 0;
  static std::string request;
  for (std::size_t i = 0; i < events.ends.size(); ++i) {
    request.assign(events.Event(i));
    const velmora::SendAnswer answer = velmora::AnswerSendRequest(request, lineCounter, 3);
    Check(request.empty());
    Check(answer.step != velmora::SendStep::SendLine || (answer.line >= 0 && answer.line < 3));
  }
  Check(lineCounter >= 0 && lineCounter <= 3);
  return 0;
}
