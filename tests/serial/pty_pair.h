#pragma once
// A pseudo-terminal pair for talking to the serial port component as the
// instrument would: the program opens SlavePath() as its port, the test reads
// and writes the master. Both ends are raw (no echo, no CR or LF
// translation); the master does not block.

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora::test {

class PtyPair {
 public:
  // Throws std::runtime_error when no pseudo-terminal can be had.
  PtyPair();
  ~PtyPair();
  PtyPair(const PtyPair&) = delete;
  PtyPair& operator=(const PtyPair&) = delete;

  const std::string& SlavePath() const { return slavePath_; }
  // The master's descriptor: the line's settings are read and set through it.
  int MasterFd() const { return master_; }

  // Writes every byte to the master (waiting while the terminal is full).
  void Write(std::string_view bytes);
  // Writes what the terminal takes now and returns how many bytes that was.
  std::size_t WriteSome(std::string_view bytes);
  // What has arrived at the master so far ("" when nothing).
  std::string ReadAvailable();
  // Hangs up: closes the master end.
  void CloseMaster();

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string slavePath_;
};

}  // namespace velmora::test
