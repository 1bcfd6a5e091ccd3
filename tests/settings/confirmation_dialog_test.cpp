/*
 * Drives the confirmation dialog through the program's dialog layer: each test queues an answer on
 * a timer and then asks, so the answer runs inside the dialog's modal loop and the call returns
 * AnswerConfirm or AnswerCancel. The fixture writes the delivered translation files, selects
 * language 1, creates the dialog, registers it with FullEditionDialogs and installs those as the
 * program's dialogs, putting back the previous ones when it ends.
 */
#include "settings/confirmation_dialog.h"

#include <QTimer>
#include <QWindow>

#include <chrono>

#include <gtest/gtest.h>

#include "settings/translation_table.h"
#include "tests/settings/qt_application.h"
#include "tests/settings/translation_files.h"
#include "tests/support/gbk.h"
#include "tests/ui/user_input.h"
#include "toolkit/core/ui_texts.h"
#include "toolkit/core/user_dialogs.h"

namespace velmora {
namespace {

class ConfirmationDialogTest : public ::testing::Test {
 protected:
  ConfirmationDialogTest() {
    // The application must exist before any widget is made.
    test::EnsureApplication();
    folder.WriteDelivered();
    table = std::make_unique<TranslationTable>();
    // With language 1 the captions read Confirm and Cancel once the form is activated.
    table->SelectLanguage(1);
    texts = std::make_unique<test::InstalledTableTexts>(*table);
    form = std::make_unique<ConfirmationDialog>();
    dialogs.Use(form.get());
    previous = InstallDialogs(&dialogs);
  }
  ~ConfirmationDialogTest() override { InstallDialogs(previous); }

  // Answers the next question from inside its modal loop.
  void AnswerWith(std::function<void()> answer) {
    // A zero-delay timer fires only once the modal loop is running, so the answer reaches the
    // shown dialog.
    QTimer::singleShot(0, form->Widget(), std::move(answer));
  }

  // The same, once the dialog is the active window (or after two seconds on
  // a platform that does not activate it).
  void AnswerOnceActive(std::function<void()> answer) {
    auto* poll = new QTimer(form->Widget());
    auto started = std::chrono::steady_clock::now();
    QObject::connect(poll, &QTimer::timeout, [this, poll, started, answer = std::move(answer)] {
      // Keeps polling every 5 ms until the dialog is active or two seconds have passed.
      if (!form->Widget()->isActiveWindow() && std::chrono::steady_clock::now() - started < std::chrono::seconds(2))
        return;
      poll->stop();
      // deleteLater, because the timer is still inside its own timeout handler.
      poll->deleteLater();
      answer();
    });
    poll->start(5);
  }

  test::TranslationFolder folder;
  std::unique_ptr<TranslationTable> table;
  std::unique_ptr<test::InstalledTableTexts> texts;
  std::unique_ptr<ConfirmationDialog> form;
  FullEditionDialogs dialogs;
  UserDialogs* previous = nullptr;
};

TEST_F(ConfirmationDialogTest, DesignCaptionsAreCodePage936) {
  EXPECT_EQ(form->confirmButton->Caption(), test::Gbk("确认"));
  EXPECT_EQ(form->cancelButton->Caption(), test::Gbk("取消"));
}

TEST_F(ConfirmationDialogTest, AnswerIsOneForConfirmAndTwoForCancelOrClosing) {
  struct Case { const char* name; std::function<void(ConfirmationDialog&)> act; int expected; };
  const Case cases[] = {
      {"confirm", [](ConfirmationDialog& f) { f.confirmButton->Click(); }, AnswerConfirm},
      {"cancel", [](ConfirmationDialog& f) { f.cancelButton->Click(); }, AnswerCancel},
      {"closed", [](ConfirmationDialog& f) { f.Close(); }, AnswerCancel},
      {"hidden", [](ConfirmationDialog& f) { f.Hide(); }, AnswerCancel},
  };
  for (const Case& c : cases) {
    AnswerWith([&] { c.act(*form); });
    // The same form serves every case: each question sets the caption and text again, and every
    // way out hides it.
    EXPECT_EQ(Dialogs().AskText("Sure?", "Title"), c.expected) << c.name;
    EXPECT_EQ(form->Caption(), "Title") << c.name;
    EXPECT_EQ(form->questionLabel->Caption(), "Sure?") << c.name;
    EXPECT_FALSE(form->Visible()) << c.name;
  }
}

TEST_F(ConfirmationDialogTest, OverwriteQuestionIsYesOnlyForConfirm) {
  AnswerWith([&] { form->confirmButton->Click(); });
  EXPECT_EQ(Ask(TextKey::if_overwrite_desc), AnswerConfirm);
  EXPECT_EQ(form->questionLabel->Caption(), "Are you sure you want to replace the current file?");
  AnswerWith([&] { form->cancelButton->Click(); });
  // Cancel must give anything but confirm.
  EXPECT_NE(Ask(TextKey::if_overwrite_desc), AnswerConfirm);
}

TEST_F(ConfirmationDialogTest, ActivationTakesTheButtonCaptionsOfTheCurrentLanguage) {
  // Before activation the captions are the design's code page 936 ones; activating reads them from
  // language 1.
  form->FormActivate();
  EXPECT_EQ(form->confirmButton->Caption(), "Confirm");
  EXPECT_EQ(form->cancelButton->Caption(), "Cancel");
  // The switch to language 0 shows only when the dialog opens again, so the caption is read from
  // inside the answer.
  table->SelectLanguage(0);
  std::string shownCaption;
  AnswerOnceActive([&] {
    shownCaption = form->confirmButton->Caption();
    form->cancelButton->Click();
  });
  Ask(TextKey::if_change_record_mode_desc);
  EXPECT_EQ(shownCaption, test::Gbk("确定"));
  EXPECT_EQ(form->questionLabel->Caption(), test::Gbk("此操作将清空当前数据，确认要继续吗？"));
}

// Answered with keys, as a user does: the confirm button holds the focus each
// time the dialog opens, whatever the last answer was.
TEST_F(ConfirmationDialogTest, EnterAloneConfirmsEachTimeTheDialogOpens) {
  auto answerWithKeys = [this](std::vector<Qt::Key> keys) {
    AnswerOnceActive([this, keys] {
      for (Qt::Key key : keys) test::PressKey(form->Widget(), key);
      // Keys that pressed nothing must not leave the question open.
      if (form->ModalResult() == mrNone) form->SetModalResult(mrNo);
    });
  };
  // Tab moves the focus to cancel, so Return answers cancel; the next two openings must still
  // confirm on Return alone.
  answerWithKeys({Qt::Key_Tab, Qt::Key_Return});
  EXPECT_EQ(Dialogs().AskText("Sure?", "Title"), AnswerCancel);
  answerWithKeys({Qt::Key_Return});
  EXPECT_EQ(Dialogs().AskText("Sure?", "Title"), AnswerConfirm);
  answerWithKeys({Qt::Key_Return});
  EXPECT_EQ(Dialogs().AskText("Sure?", "Title"), AnswerConfirm);
}

// The question is a dialog owned by the window it asks over, without a box
// to minimise or maximise it; minimised all the same, it comes back, still
// waiting for its answer.
TEST_F(ConfirmationDialogTest, TheQuestionIsOwnedByTheWindowItAsksOverAndAMinimiseEndsNothing) {
  TForm owner;
  test::ShowActive(owner.Widget());
  QWidget* question = form->Widget();
  bool checked = false;
  AnswerWith([&] {
    EXPECT_EQ(question->windowType(), Qt::Dialog);
    EXPECT_EQ(question->windowHandle()->transientParent(), owner.Widget()->windowHandle());
    EXPECT_FALSE(question->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // Minimised from inside the modal loop; after Settle it must be showing again.
    question->showMinimized();
    test::Settle();
    EXPECT_TRUE(question->isVisible() && !question->isMinimized()) << "it came back";
    checked = true;
    form->confirmButton->Click();
  });
  EXPECT_EQ(Dialogs().AskText("Sure?", "Title"), AnswerConfirm) << "the answer came from the button";
  EXPECT_TRUE(checked);
  owner.Hide();
}

TEST(ConfirmationWithoutDialogTest, AnswersCancel) {
  FullEditionDialogs dialogs;
  EXPECT_EQ(dialogs.AskText("q", "t"), AnswerCancel);
}

}  // namespace
}  // namespace velmora
