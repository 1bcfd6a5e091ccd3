// Only the kernel's termios2 definitions here: they clash with <termios.h>.
#include "tests/serial/line_settings.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

#include <stdexcept>

namespace velmora::test {

// Reads through the master with TCGETS2, throwing when the ioctl fails, and copies the four flag
// words and both speeds.
LineSettings ReadLineSettings(PtyPair& pty) {
  termios2 settings{};
  if (ioctl(pty.MasterFd(), TCGETS2, &settings) != 0) throw std::runtime_error("TCGETS2 failed");
  return {settings.c_iflag, settings.c_oflag, settings.c_cflag, settings.c_lflag, settings.c_ispeed,
          settings.c_ospeed};
}

// Reads first so that only the fields set below change.
void SpoilLineSettings(PtyPair& pty) {
  termios2 settings{};
  if (ioctl(pty.MasterFd(), TCGETS2, &settings) != 0) throw std::runtime_error("TCGETS2 failed");
  settings.c_iflag = ICRNL | INLCR | IXON | IXOFF | INPCK | ISTRIP;
  settings.c_oflag = OPOST | ONLCR;
  // BOTHER makes the kernel take the rate from c_ispeed and c_ospeed, which the next line sets to
  // 1200.
  settings.c_cflag = BOTHER | CS7 | PARENB | PARODD | CSTOPB | CRTSCTS | CREAD | HUPCL;
  settings.c_lflag = ICANON | ECHO | ECHOE | ISIG | IEXTEN;
  settings.c_ispeed = settings.c_ospeed = 1200;
  if (ioctl(pty.MasterFd(), TCSETS2, &settings) != 0) throw std::runtime_error("TCSETS2 failed");
}

}  // namespace velmora::test
