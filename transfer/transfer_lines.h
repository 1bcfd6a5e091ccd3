#pragma once
// The serial line protocol of a transfer session, as plain code fed the bytes
// that arrived. A received line ends with CR LF; while sending, every CR the
// instrument sends asks for the next line.

#include <cstddef>
#include <string>

#include "toolkit/core/line_file.h"

namespace velmora {

// Time-outs of a session (ms): from its start until the first line or
// request, and after each line taken or request answered. Silence ends a
// session; the instrument sends no end marker.
inline constexpr int kSessionStartTimeout = 20000;
inline constexpr int kSessionIdleTimeout = 2000;

// The longest line a receive takes, in bytes before its CR LF. No job text,
// point or code line comes near it; a longer line is dropped like an empty
// one, and its bytes are not kept while the rest of it arrives, so a line that
// never ends cannot fill the memory.
inline constexpr std::size_t kMaxReceivedLineLength = 64 * 1024;

// Where taking lines from a receive buffer stands between two receive events,
// so every byte is looked at once however the lines are split.
struct ReceiveScan {
  // Bytes at the front of the buffer that hold no CR LF.
  std::size_t scanned = 0;
  // The line at the front is too long: its bytes are dropped up to its end.
  bool dropping = false;
};

// Takes every complete line from the front of `buffer` and appends it, trimmed
// of blanks and control bytes, to `lines` (an all-blank line becomes an empty
// item). An empty line (CR LF right after the previous one) is dropped, so it
// never holds up the lines behind it, and so is a line longer than
// kMaxReceivedLineLength. An unfinished line stays in `buffer`. `scan` belongs
// to `buffer`: reset it whenever the buffer is emptied. Returns the number of
// lines appended.
int TakeReceivedLines(std::string& buffer, ReceiveScan& scan, Lines& lines);

// The count shown while receiving: two lines per point record, the first
// line counted from 1.
inline int ReceivedPointCount(int lineCounter) { return lineCounter / 2; }

enum class SendStep { None, SendLine, Finished };

struct SendAnswer {
  SendStep step = SendStep::None;
  int line = -1;  // the index of the line to send, for SendStep::SendLine
};

// Answers the bytes of one receive event while sending. A CR anywhere in
// `buffer` is one request: it is answered with the line at `lineCounter`
// (which then moves on), or with Finished once every one of `lineCount` lines
// has gone. The buffer is emptied in every case, so one event answers at most
// one request and other bytes are ignored.
SendAnswer AnswerSendRequest(std::string& buffer, int& lineCounter, int lineCount);

}  // namespace velmora
