// The main window's status bar as the user reads it: three panels side by
// side at 200, 100 and the rest of the bar, each text inside its own panel,
// in both editions and both languages.

#include <QLabel>

#include "tests/app/main_window_fixture.h"
#include "tests/ui/user_input.h"
#include "toolkit/core/ui_texts.h"
#include "toolkit/ui/text_codec.h"

namespace velmora::test {
namespace {

class StatusPanelsTest : public EditionWindowTest {
 protected:
  // The panels' places in the bar, from the first.
  std::vector<QRect> Places() const {
    std::vector<QRect> places;
    for (const QLabel* panel : form->statusBar.Widget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
      places.push_back(panel->geometry());
    return places;
  }

  // Every panel shows its text inside itself, cut with "…" and whole in
  // its tool tip where it is too long.
  void ExpectEachTextInItsPanel() const {
    int index = 0;
    for (const QLabel* panel : form->statusBar.Widget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
      const QString whole = ToDisplay(form->statusBar.Panels(index++).Text());
      EXPECT_LE(panel->fontMetrics().horizontalAdvance(panel->text()), panel->contentsRect().width());
      if (panel->text() != whole) {
        EXPECT_EQ(panel->toolTip(), whole);
      }
    }
  }
};

TEST_P(StatusPanelsTest, PanelsStandSideBySideAfterStartAndWithLongTexts) {
  for (const char* language : {"0", "1"}) {
    SCOPED_TRACE(std::string("language ") + language);
    ASSERT_TRUE(Ini().WriteString("Form", "Language", language));
    Start();
    ShowActive(form->Widget());
    for (bool longTexts : {false, true}) {
      SCOPED_TRACE(longTexts ? "long texts" : "after start");
      if (longTexts) {
        form->statusBar.Panels(0).SetText(UiText(TextKey::sending_data));
        form->statusBar.Panels(1).SetText(UiText(TextKey::total) + "1234567890123");
        form->SettingsButtonMouseMove(5, 5);
        Settle();
      }
      const std::vector<QRect> places = Places();
      ASSERT_EQ(places.size(), 3u);
      EXPECT_EQ(places[0].width(), 200);
      EXPECT_EQ(places[1].width(), 100);
      EXPECT_LT(places[0].right(), places[1].left());
      EXPECT_LT(places[1].right(), places[2].left());
      EXPECT_GE(places[2].right(), form->statusBar.Width() - 4) << "the hint panel takes the rest";
      EXPECT_LE(places[2].right(), form->statusBar.Width() - 1);
      ExpectEachTextInItsPanel();
    }
    form.reset();
  }
}

INSTANTIATE_TEST_SUITE_P(Editions, StatusPanelsTest, ::testing::ValuesIn(kEditionsUnderTest), EditionName);

}  // namespace
}  // namespace velmora::test
