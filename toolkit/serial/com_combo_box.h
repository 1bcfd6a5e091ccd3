#pragma once
// A port or baud selector bound to a TComPort: a drop-down list whose choice
// by the user is applied to the port at once (AutoApply).

#include <string>
#include <vector>

#include "toolkit/serial/com_port.h"
#include "toolkit/ui/combo_box.h"

namespace velmora {

enum TComProperty { cpNone, cpPort, cpBaudRate };

// The serial devices present, sorted, followed by the paths named in the
// environment variable VELMORA_EXTRA_PORTS (colon-separated), which the
// system does not enumerate (pseudo-terminals, some adapters).
std::vector<std::string> SerialPortNames();

class TComComboBox : public TComboBox {
 public:
  explicit TComComboBox(TWinControl* parent);

  TComPort* ComPort() const { return comPort_; }
  void SetComPort(TComPort* comPort);
  // Fills the list (ports present, or the 16 rate names) and selects the
  // bound port's current value.
  void SetComProperty(TComProperty property);
  void SetAutoApply(bool autoApply) { autoApply_ = autoApply; }

  // Applies the selected item to the bound port (nothing when none).
  void ApplySettings();
  // Selects the bound port's current value.
  void UpdateSettings();

 protected:
  // With AutoApply the choice reaches the port before OnChange runs.
  void Change() override;

 private:
  void Refill();

  TComPort* comPort_ = nullptr;
  TComProperty property_ = cpNone;
  bool autoApply_ = false;
};

}  // namespace velmora
