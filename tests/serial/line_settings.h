#pragma once
// The settings of a pseudo-terminal's line, read and written from its master
// end with the kernel's second termios interface, which also carries the
// rates that have no B constant (14400, 56000, 128000, 256000). The flags
// are the <termios.h> flags.

#include "tests/serial/pty_pair.h"

namespace velmora::test {

struct LineSettings {
  unsigned inputFlags = 0;
  unsigned outputFlags = 0;
  unsigned controlFlags = 0;
  unsigned localFlags = 0;
  unsigned inputSpeed = 0;
  unsigned outputSpeed = 0;
};

LineSettings ReadLineSettings(PtyPair& pty);
// Puts the line into the opposite of what the instrument needs: 1200 baud, 7
// data bits, odd parity, two stop bits, both kinds of flow control, line
// editing, echo and CR/LF translation.
void SpoilLineSettings(PtyPair& pty);

}  // namespace velmora::test
