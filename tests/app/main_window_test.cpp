// The main window as the program creates it, grabbed offscreen into a PNG
// beside the test (main_window.png, or main_window_transfer.png for the
// transfer-only edition) and checked for content.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QSet>

#include "app/main_form.h"
#include "toolkit/ui/application.h"

namespace velmora {
namespace {

#ifdef VELMORA_TRANSFER_EDITION
constexpr const char* kShot = VELMORA_TEST_BINARY_DIR "/main_window_transfer.png";
#else
constexpr const char* kShot = VELMORA_TEST_BINARY_DIR "/main_window.png";
#endif

TEST(MainWindow, OpensWithTitleAndStatusBarAndIsNotBlank) {
  Application->SetTitle("Velmora II");
  Application->CreateForm(Form1);
  ASSERT_NE(Form1, nullptr);
  EXPECT_EQ(Application->MainForm(), Form1);
  EXPECT_EQ(Form1->Caption(), "Velmora II");
  ASSERT_EQ(Form1->StatusBar1.PanelCount(), 3);
  EXPECT_EQ(Form1->StatusBar1.Panels(0).Text(), "Welcome");

  Form1->Show();
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  QImage shot = Form1->Widget()->grab().toImage();
  ASSERT_FALSE(shot.isNull());
  EXPECT_TRUE(shot.save(kShot));

  QSet<QRgb> colours;
  for (int y = 0; y < shot.height(); y += 2)
    for (int x = 0; x < shot.width(); x += 2) colours.insert(shot.pixel(x, y));
  EXPECT_GT(colours.size(), 2) << "a window of one colour shows nothing";
  Form1->Hide();
}

}  // namespace
}  // namespace velmora
