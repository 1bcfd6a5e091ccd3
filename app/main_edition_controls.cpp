// The controls only one edition has: the road window's button, the language
// selector and the Exit button, and where the file controls stand around
// them.

#include "app/main_layout.h"
#include "app/main_window.h"
#include "road/windows/road_window.h"

namespace velmora {

void MainWindow::BindEditionEvents() {
  if (roadButton) roadButton->OnClick = [this] { RoadButtonClick(); };
  if (languageSelector) languageSelector->OnChange = [this] { LanguageSelectorChange(); };
  if (exitButton) exitButton->OnClick = [this] { ExitButtonClick(); };
}

void MainWindow::LayOutFileControls() {
  std::vector<TButton*> buttons{&pointsButton, &codesButton};
  if (roadButton) buttons.push_back(roadButton.get());
  buttons.insert(buttons.end(), {&openButton, &saveButton, &settingsButton, &helpButton});
  fileGroup.SetBounds(6, 238, 184, kGroupTop + static_cast<int>(buttons.size()) * kButtonStep + kGroupBottom);
  PlaceButtons(buttons, 12, kGroupTop, 160);
  TControl* lowest = &fileGroup;
  if (languageLabel) languageLabel->SetBounds(10, 514, 60, 20);
  if (languageSelector) {
    languageSelector->SetBounds(72, 510, 118, 26);
    languageSelector->SetStyle(csDropDownList);
  }
  if (exitButton) {
    exitButton->SetBounds(6, 548, 184, kButtonHeight);
    lowest = exitButton.get();
  }
  const int columnHeight = lowest->Top() + lowest->Height() + kPageFrameHeight;
  buttonColumn.SetContentSize(kColumnWidth, columnHeight);
  SetMinimumSize(kMinWidth, columnHeight + kStatusHeight);
}

void MainWindow::RoadButtonClick() {
  if (!Road) return;
  SetEnabled(false);
  Road->SetPopupParent(this);
  Road->Show();
}

void MainWindow::ExitButtonClick() { Close(); }

// A language change would rewrite a running session's texts, so it waits.
void MainWindow::EnableEditionControls(bool enabled) {
  if (languageSelector) languageSelector->SetEnabled(enabled);
}

}  // namespace velmora
