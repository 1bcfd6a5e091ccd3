#pragma once
// The serial port component: 8 data bits, no parity, one stop bit, no flow
// control, DTR and RTS off. Bytes pass through unchanged (no CR or LF
// translation). Everything runs on the thread of the event loop: OnRxChar is
// raised there when bytes have arrived.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

class QSerialPort;

namespace velmora {

class EComPort : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The platform's rate enumeration; its value is the baud selector's item
// index. brCustom has no rate and does not open.
enum TBaudRate : int {
  brCustom, br110, br300, br600, br1200, br2400, br4800, br9600, br14400,
  br19200, br38400, br56000, br57600, br115200, br128000, br256000
};
inline constexpr int kBaudRateCount = 16;

// The rate in bits per second, 0 for brCustom or a value outside the
// enumeration.
int BaudRateValue(int baudRate);
// "Custom", "110", ... "256000".
std::string BaudRateName(int baudRate);

class TComPort {
 public:
  TComPort();
  ~TComPort();
  TComPort(const TComPort&) = delete;
  TComPort& operator=(const TComPort&) = delete;

  // The device, as a path ("/dev/ttyUSB0") or a name under /dev. A new port
  // takes effect at the next Open.
  const std::string& Port() const { return port_; }
  void SetPort(const std::string& port) { port_ = port; }
  TBaudRate BaudRate() const { return baudRate_; }
  // Applied at once when the port is open.
  void SetBaudRate(TBaudRate baudRate);

  // Does nothing when already open. Throws EComPort when the port cannot be
  // opened or its rate is brCustom.
  void Open();
  // Sends what is still queued (for a bounded time) and closes.
  void Close();
  bool Connected() const;

  // Queues every byte of `text` for sending and starts writing at once; what
  // the device does not take now is written as it drains.
  void WriteStr(const std::string& text);
  // Up to `count` of the bytes that have arrived.
  std::string ReadStr(int count);
  int InputCount() const;

  // Bytes arrived; the argument is the number waiting.
  std::function<void(int count)> OnRxChar;
  // The device reported the peer gone or a read or write error, whose text
  // the argument holds; the port is closed by then. Raised from the event
  // loop, never from inside a read.
  std::function<void(const std::string& reason)> OnLinkLost;

 private:
  void Configure();
  void Failed();

  std::unique_ptr<QSerialPort> serial_;
  std::string port_;
  TBaudRate baudRate_ = br115200;
};

}  // namespace velmora
