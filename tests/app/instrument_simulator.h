#pragma once
// The instrument at the far end of the serial line, speaking its line protocol
// byte for byte over the master end of a pseudo-terminal pair: it exports
// lines ended by CR LF, asks for the next line with a CR, and keeps every byte
// the program sent it.

#include <string>
#include <string_view>
#include <vector>

#include "tests/serial/pty_pair.h"

namespace velmora::test {

class InstrumentSimulator {
 public:
  explicit InstrumentSimulator(PtyPair& line) : line_(line) {}

  // Exports `lines`, each followed by CR LF, in one write.
  void Export(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& text : lines) bytes += text + "\r\n";
    line_.Write(bytes);
  }
  // Raw bytes: part of a line, or bytes that are no request.
  void Write(std::string_view bytes) { line_.Write(bytes); }
  // Writes more bytes than the line holds at once: `pump` runs between the
  // pieces, so the program at the other end can take them.
  template <class Pump>
  void Stream(std::string_view bytes, Pump pump) {
    while (!bytes.empty()) {
      bytes.remove_prefix(line_.WriteSome(bytes));
      pump();
    }
  }
  // Asks for the next line.
  void AskForLine() { line_.Write("\r"); }
  // Closes its end of the line, as an instrument switched off or a cable
  // pulled out does.
  void HangUp() { line_.CloseMaster(); }

  // Every byte the program has sent so far.
  const std::string& Received() {
    received_ += line_.ReadAvailable();
    return received_;
  }
  // The complete lines the program has sent so far, each with its CR LF.
  std::vector<std::string> ReceivedLines() {
    std::vector<std::string> lines;
    const std::string& bytes = Received();
    for (std::size_t start = 0, end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
      lines.push_back(bytes.substr(start, end + 2 - start));
    return lines;
  }

 private:
  PtyPair& line_;
  std::string received_;
};

}  // namespace velmora::test
