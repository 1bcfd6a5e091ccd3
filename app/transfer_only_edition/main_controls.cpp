// The transfer-only edition's file controls: the shared buttons only.

#include "app/main_form.h"
#include "app/main_layout.h"

namespace velmora {

void TForm1::BindEditionEvents() {}

void TForm1::LayOutFileControls() {
  FileControlGroup.SetBounds(6, 238, 184, 230);
  PlaceButtons({&CoordBtn, &CodeBtn, &OpenBtn, &SaveBtn, &SettingBtn, &HelpBtn}, 12, 22, 160);
  SetMinimumSize(kMinWidth, FileControlGroup.Top() + FileControlGroup.Height() + kFrameAndStatusHeight);
}

// Points with extra values and the road tables are the full edition's.
void TForm1::SetEditionColumns(int, const std::string&, const std::string&) {}

}  // namespace velmora
