/*
 * Opens a pseudo-terminal pair, makes both ends raw and the master non-blocking, and keeps the
 * slave's path for the port under test. Write loops until every byte is taken, waiting up to 100
 * ms in poll whenever the terminal is full; WriteSome and ReadAvailable return at once.
 * CloseMaster may run before the destructor, which calls it again.
 */
#include "tests/serial/pty_pair.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace velmora::test {
namespace {

void MakeRaw(int fd) {
  termios settings{};
  if (tcgetattr(fd, &settings) != 0) throw std::runtime_error("tcgetattr failed");
  cfmakeraw(&settings);
  if (tcsetattr(fd, TCSANOW, &settings) != 0) throw std::runtime_error("tcsetattr failed");
}

}  // namespace

PtyPair::PtyPair() {
  char name[256] = {};
  // openpty fills name with the slave's device path.
  if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0) throw std::runtime_error("openpty failed");
  slavePath_ = name;
  MakeRaw(master_);
  MakeRaw(slave_);
  // Non-blocking, so a read with nothing waiting returns at once instead of stalling the test.
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
  // The slave stays open here too, so the terminal keeps its settings and
  // does not hang up between the component's opens.
}

PtyPair::~PtyPair() {
  CloseMaster();
  if (slave_ >= 0) close(slave_);
}

void PtyPair::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = write(master_, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    } else if (written < 0 && (errno == EAGAIN || errno == EINTR)) {
      // The terminal is full or the call was interrupted: wait until the master takes more, then
      // try again.
      pollfd fd{master_, POLLOUT, 0};
      poll(&fd, 1, 100);
    } else {
      throw std::runtime_error("write to the pseudo-terminal failed");
    }
  }
}

std::size_t PtyPair::WriteSome(std::string_view bytes) {
  const ssize_t written = write(master_, bytes.data(), bytes.size());
  if (written >= 0) return static_cast<std::size_t>(written);
  if (errno == EAGAIN || errno == EINTR) return 0;
  throw std::runtime_error("write to the pseudo-terminal failed");
}

std::string PtyPair::ReadAvailable() {
  std::string bytes;
  char buffer[4096];
  while (true) {
    ssize_t n = read(master_, buffer, sizeof buffer);
    // Stops at the first read that gives no bytes (nothing waiting, end of file or an error) and
    // returns what was gathered.
    if (n <= 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
}

void PtyPair::CloseMaster() {
  if (master_ >= 0) close(master_);
  // Marked closed, so the destructor's call does nothing.
  master_ = -1;
}

}  // namespace velmora::test
