// Status bar panels as the user reads them on a shown window.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLayout>

#include "tests/ui/user_input.h"
#include "toolkit/ui/form.h"
#include "toolkit/ui/status_bar.h"
#include "toolkit/ui/text_codec.h"

namespace velmora {
namespace {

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
  auto* label = qobject_cast<QLabel*>(status.Widget()->layout()->itemAt(0)->widget());
  ASSERT_NE(label, nullptr);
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

}  // namespace
}  // namespace velmora
