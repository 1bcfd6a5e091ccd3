/*
 * Lists serial ports or baud rates in a fixed drop-down and keeps its selection and a TComPort's
 * port or rate in step both ways. ApplySettings copies the selected item into the port, and
 * UpdateSettings selects the port's current value. The items depend on the property, so
 * SetComProperty refills the list before it selects.
 */
#include "toolkit/serial/com_combo_box.h"

#include <QSerialPortInfo>

#include <algorithm>
#include <cstdlib>

#include "toolkit/core/text.h"
#include "toolkit/ui/dispatch.h"

namespace velmora {

std::vector<std::string> SerialPortNames() {
  std::vector<std::string> names;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
    names.push_back(info.systemLocation().toStdString());
  std::sort(names.begin(), names.end());
  // Extra paths come after the sorted system ports and stay unsorted. Empty pieces are skipped, as
  // are names already listed, whether system or extra.
  if (const char* extra = std::getenv("VELMORA_EXTRA_PORTS")) {
    for (std::string_view path : SplitAt(extra, ':')) {
      if (!path.empty() && std::find(names.begin(), names.end(), path) == names.end()) names.emplace_back(path);
    }
  }
  return names;
}

// A fixed list, so the user cannot type a port name.
TComComboBox::TComComboBox(TWinControl* parent) : TComboBox(parent) { SetStyle(csDropDownList); }

void TComComboBox::Change() {
  if (autoApply_) Dispatch([this] { ApplySettings(); });
  TComboBox::Change();
}

void TComComboBox::SetComPort(TComPort* comPort) {
  comPort_ = comPort;
  UpdateSettings();
}

void TComComboBox::SetComProperty(TComProperty property) {
  property_ = property;
  Refill();
  UpdateSettings();
}

void TComComboBox::Refill() {
  std::vector<std::string> items;
  if (property_ == cpPort) items = SerialPortNames();
  if (property_ == cpBaudRate)
    for (int rate = 0; rate < kBaudRateCount; ++rate) items.push_back(BaudRateName(rate));
  Items().Assign(std::move(items));
}

void TComComboBox::ApplySettings() {
  if (!comPort_ || ItemIndex() < 0) return;
  if (property_ == cpPort) comPort_->SetPort(Text());
  if (property_ == cpBaudRate) comPort_->SetBaudRate(static_cast<TBaudRate>(ItemIndex()));
}

void TComComboBox::UpdateSettings() {
  if (!comPort_) return;
  if (property_ == cpPort) SetItemIndex(Items().IndexOf(comPort_->Port()));
  if (property_ == cpBaudRate) SetItemIndex(comPort_->BaudRate());
}

}  // namespace velmora
