// Code page 936 text through the components: bytes in, characters on the
// screen, typed characters back out as the same bytes.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "toolkit/ui/combo_box.h"
#include "toolkit/ui/edit.h"
#include "toolkit/ui/memo.h"
#include "toolkit/ui/text_codec.h"

namespace velmora {
namespace {

const std::string kConfirmBytes = "\xC8\xB7\xC8\xCF";  // "确认"
const QString kConfirm = QString::fromUtf8("\xE7\xA1\xAE\xE8\xAE\xA4");

TEST(Text, EditShowsCodePage936AndReturnsTypedTextAsCodePage936) {
  TEdit edit(nullptr);
  edit.SetText("A " + kConfirmBytes);
  auto* line = static_cast<QLineEdit*>(edit.Widget());
  EXPECT_EQ(line->text(), "A " + kConfirm);

  line->setText(kConfirm + "1.5");
  EXPECT_EQ(edit.Text(), kConfirmBytes + "1.5");
}

TEST(Text, EveryDoubleByteCharacterSurvivesTheRoundTrip) {
  std::string all;
  // The loops walk every lead byte 0x81-0xFE and every trail byte 0x40-0xFE except 0x7F. That
  // gives 126 × 190 = 23,940 candidate pairs.
  for (int lead = 0x81; lead <= 0xFE; ++lead)
    for (int trail = 0x40; trail <= 0xFE; ++trail)
      if (trail != 0x7F) {
        std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
        // Code points that code page 936 leaves unassigned have no character
        // to show, so only those that decode are compared.
        if (!ToDisplay(pair).contains(QChar::ReplacementCharacter)) all += pair;
      }
  // At least 21,000 pairs must decode, so the collected bytes must number more than 42,000.
  EXPECT_GT(all.size(), 2u * 21000);
  // Every kept pair is a lead byte followed by a trail byte, so reading the joined bytes from the
  // start lines up with the same pairs.
  EXPECT_EQ(FromDisplay(ToDisplay(all)), all);
}

TEST(Text, ComboItemsKeepTheirBytesAndNothingIsSelectedUntilChosen) {
  TComboBox combo(nullptr);
  combo.SetStyle(csDropDownList);
  combo.Items().Assign({kConfirmBytes, "ENZ"});
  combo.Items().Add("NEZ");
  // Assigning and adding items selects none of them.
  EXPECT_EQ(combo.ItemIndex(), -1);
  EXPECT_EQ(combo.Text(), "");
  EXPECT_EQ(static_cast<QComboBox*>(combo.Widget())->itemText(0), kConfirm);

  int changes = 0;
  combo.OnChange = [&changes] { ++changes; };
  combo.SetItemIndex(0);
  EXPECT_EQ(combo.Text(), kConfirmBytes);
  // SetText selects the item whose bytes match, so "NEZ" becomes index 2.
  combo.SetText("NEZ");
  EXPECT_EQ(combo.ItemIndex(), 2);
  // There are only three items, so index 7 selects none and leaves -1.
  combo.SetItemIndex(7);
  EXPECT_EQ(combo.ItemIndex(), -1);
  // The selections made from code so far must not have fired OnChange.
  EXPECT_EQ(changes, 0) << "only the user's choice is a change";

  // Emitting activated stands in for the user picking item 1 in the widget.
  emit static_cast<QComboBox*>(combo.Widget())->activated(1);
  EXPECT_EQ(changes, 1);
}

TEST(Text, MemoLinesAreTheContentAndShowOnceVisible) {
  TMemo memo(nullptr);
  memo.Lines().SetText("JOB     " + kConfirmBytes + "\r\nINST    X\r\n");
  // The trailing CRLF ends the last line without adding an empty third one.
  EXPECT_EQ(memo.Lines().Count(), 2);
  EXPECT_EQ(memo.Lines()[0], "JOB     " + kConfirmBytes);
  EXPECT_EQ(memo.Lines().Text(), "JOB     " + kConfirmBytes + "\r\nINST    X\r\n");

  auto* edit = static_cast<QPlainTextEdit*>(memo.Widget());
  QCoreApplication::processEvents();
  EXPECT_EQ(edit->toPlainText(), "") << "a hidden memo is not rendered";
  memo.Show();
  QCoreApplication::processEvents();
  // The shown text joins lines with \n and has no trailing newline.
  EXPECT_EQ(edit->toPlainText(), "JOB     " + kConfirm + "\nINST    X");
  // Index 2 is one past the two lines.
  EXPECT_THROW(memo.Lines()[2], std::out_of_range);
}

}  // namespace
}  // namespace velmora
