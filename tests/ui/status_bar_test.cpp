// Status bar panels as the user reads them on a shown window.

#include <gtest/gtest.h>

#include <QLabel>

#include "tests/ui/user_input.h"
#include "toolkit/ui/form.h"
#include "toolkit/ui/status_bar.h"
#include "toolkit/ui/text_codec.h"

namespace velmora {
namespace {

// The panels as drawn, from the first.
QList<QLabel*> PanelLabels(const TStatusBar& status) {
  return status.Widget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
}

// A text longer than its panel shows as much as fits, ending in "…", and the
// whole text as the panel's tool tip; a text that fits shows whole.
TEST(StatusBar, APanelShowsItsWholeTextOrACutOneWithTheWholeAsItsToolTip) {
  struct Case {
    const char* name;
    std::string text;
    bool cut;
  };
  const Case cases[] = {
      {"fits", "Total: 12", false},
      {"English sending", "Sending, If you want to stop, press the Stop button.", true},
      {"Chinese sending", FromDisplay(QString::fromUtf8("正在发送数据，如果要停止发送，请按“停止”按钮。")),
       true},
  };
  TForm form;
  form.SetBounds(10, 10, 640, 400);
  TStatusBar status(&form);
  status.AddPanel(200);
  status.AddPanel(100);
  test::ShowActive(form.Widget());
  QLabel* label = PanelLabels(status).at(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    status.Panels(0).SetText(c.text);
    test::Settle();
    EXPECT_EQ(status.Panels(0).Text(), c.text);
    const QString whole = ToDisplay(c.text);
    const QString shown = label->text();
    EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->contentsRect().width());
    if (c.cut) {
      EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
      EXPECT_TRUE(whole.startsWith(shown.chopped(1))) << shown.toStdString();
      EXPECT_EQ(label->toolTip(), whole);
    } else {
      EXPECT_EQ(shown, whole);
      EXPECT_TRUE(label->toolTip().isEmpty());
    }
  }
}

// The panels stand side by side at their widths, the last one reaching to
// the bar's right edge, whatever texts they hold; each text stays inside its
// own panel.
TEST(StatusBar, PanelsStandSideBySideAtTheirWidths) {
  TForm form;
  form.SetBounds(10, 10, 640, 400);
  TStatusBar status(&form);
  status.AddPanel(200, "Welcome");
  status.AddPanel(100, "Total: 0");
  status.AddPanel(50);
  test::ShowActive(form.Widget());
  const std::string longText = "Sending, If you want to stop, press the Stop button. Sending, and more to come.";
  const std::vector<std::vector<std::string>> textsShown = {
      {"Welcome", "Total: 0", ""},
      {longText, "Total: 123456789012345", longText},
  };
  for (const std::vector<std::string>& texts : textsShown) {
    SCOPED_TRACE(texts[0]);
    for (int i = 0; i < 3; ++i) status.Panels(i).SetText(texts[static_cast<std::size_t>(i)]);
    test::Settle();
    std::vector<QRect> panels;
    for (QLabel* label : PanelLabels(status)) {
      panels.push_back(label->geometry());
      EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
    }
    EXPECT_EQ(panels[0].width(), 200);
    EXPECT_EQ(panels[1].width(), 100);
    EXPECT_LT(panels[0].right(), panels[1].left());
    EXPECT_LT(panels[1].right(), panels[2].left());
    EXPECT_GE(panels[2].right(), status.Width() - 4) << "the last panel reaches the right edge";
    EXPECT_LE(panels[2].right(), status.Width() - 1);
    for (const QRect& panel : panels) EXPECT_TRUE(status.Widget()->rect().contains(panel));
  }
}

}  // namespace
}  // namespace velmora
