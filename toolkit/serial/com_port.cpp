#include "toolkit/serial/com_port.h"

#include <QSerialPort>
#include <QTimer>

#include <array>
#include <string>
#include <utility>

#include "toolkit/ui/dispatch.h"

namespace velmora {
namespace {

constexpr std::array<int, kBaudRateCount> kRates = {0,     110,   300,   600,    1200,   2400,   4800,   9600,
                                                    14400, 19200, 38400, 56000, 57600, 115200, 128000, 256000};

// How long Close waits for queued bytes to leave.
constexpr int kDrainMilliseconds = 2000;

}  // namespace

int BaudRateValue(int baudRate) {
  return baudRate >= 0 && baudRate < kBaudRateCount ? kRates[static_cast<std::size_t>(baudRate)] : 0;
}

std::string BaudRateName(int baudRate) {
  int value = BaudRateValue(baudRate);
  return value == 0 ? "Custom" : std::to_string(value);
}

TComPort::TComPort() : serial_(std::make_unique<QSerialPort>()) {
  QObject::connect(serial_.get(), &QSerialPort::readyRead, serial_.get(),
                   [this] { Fire(OnRxChar, static_cast<int>(serial_->bytesAvailable())); });
  // A device that is gone (a peer that hung up, an adapter pulled out) keeps
  // reporting itself readable and every read fails; closing it is the only
  // way to keep that from spinning the event loop.
  QObject::connect(serial_.get(), &QSerialPort::errorOccurred, serial_.get(),
                   [this](QSerialPort::SerialPortError error) {
                     if (error == QSerialPort::ReadError || error == QSerialPort::WriteError ||
                         error == QSerialPort::ResourceError)
                       Failed();
                   });
}

TComPort::~TComPort() {
  if (serial_->isOpen()) serial_->close();
}

void TComPort::Failed() {
  if (!serial_->isOpen()) return;
  std::string reason = serial_->errorString().toStdString();
  serial_->close();
  // Queued on the port object: the handler runs after Qt has left the read or
  // write that failed, and never once the component is gone.
  QTimer::singleShot(0, serial_.get(), [this, reason = std::move(reason)] { Fire(OnLinkLost, reason); });
}

void TComPort::SetBaudRate(TBaudRate baudRate) {
  baudRate_ = baudRate;
  if (Connected() && BaudRateValue(baudRate) > 0) serial_->setBaudRate(BaudRateValue(baudRate));
}

void TComPort::Open() {
  if (Connected()) return;
  if (BaudRateValue(baudRate_) == 0) throw EComPort("Custom baud rate cannot be opened on " + port_);
  serial_->setPortName(QString::fromStdString(port_));
  if (!serial_->open(QIODevice::ReadWrite)) {
    std::string reason = serial_->errorString().toStdString();
    serial_->clearError();
    throw EComPort("Unable to open " + port_ + ": " + reason);
  }
  Configure();
}

void TComPort::Configure() {
  bool ok = serial_->setBaudRate(BaudRateValue(baudRate_)) && serial_->setDataBits(QSerialPort::Data8) &&
            serial_->setParity(QSerialPort::NoParity) && serial_->setStopBits(QSerialPort::OneStop) &&
            serial_->setFlowControl(QSerialPort::NoFlowControl);
  if (!ok) {
    std::string reason = serial_->errorString().toStdString();
    serial_->close();
    throw EComPort("Unable to set up " + port_ + ": " + reason);
  }
  // Devices without modem lines (pseudo-terminals) refuse these; the port
  // works without them.
  serial_->setDataTerminalReady(false);
  serial_->setRequestToSend(false);
  serial_->clearError();
}

void TComPort::Close() {
  if (!serial_->isOpen()) return;
  while (serial_->bytesToWrite() > 0 && serial_->waitForBytesWritten(kDrainMilliseconds)) {
  }
  serial_->close();
}

bool TComPort::Connected() const { return serial_->isOpen(); }

void TComPort::WriteStr(const std::string& text) {
  if (!Connected()) throw EComPort("Port " + port_ + " is not open");
  qint64 queued = serial_->write(text.data(), static_cast<qint64>(text.size()));
  if (queued != static_cast<qint64>(text.size())) throw EComPort("Write to " + port_ + " failed");
  serial_->flush();
}

std::string TComPort::ReadStr(int count) {
  if (count <= 0 || !Connected()) return std::string();
  std::string bytes(static_cast<std::size_t>(count), '\0');
  qint64 read = serial_->read(bytes.data(), count);
  bytes.resize(read > 0 ? static_cast<std::size_t>(read) : 0);
  return bytes;
}

int TComPort::InputCount() const { return Connected() ? static_cast<int>(serial_->bytesAvailable()) : 0; }

}  // namespace velmora
