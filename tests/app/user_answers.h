#pragma once
// The edition's own dialogs, shown for real and answered as a user answers
// them: a path typed into the file dialog's name field, a file type picked
// with the arrow keys, its button pressed; a question answered with Enter or
// Escape; a notice read and closed with Enter. The answers are queued before
// the command runs and given, in order, to each dialog as it comes up.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "edition/edition.h"
#include "settings/confirmation_dialog.h"
#include "toolkit/ui/qt_user_dialogs.h"
#include "tests/ui/user_input.h"
#include "toolkit/ui/text_codec.h"

namespace velmora::test {

class UserAnswers {
 public:
  // The dialogs of `edition`: questions in the confirmation dialog where its
  // texts come from the translation files, in message boxes otherwise.
  explicit UserAnswers(const Edition& edition) {
    if (edition.texts == EditionTexts::TranslationFiles) {
      confirmation_ = std::make_unique<ConfirmationDialog>();
      auto confirmations = std::make_unique<FullEditionDialogs>();
      confirmations->Use(confirmation_.get());
      dialogs_ = std::move(confirmations);
    } else {
      dialogs_ = std::make_unique<QtUserDialogs>();
    }
    previous_ = InstallDialogs(dialogs_.get());
    QObject::connect(&poll_, &QTimer::timeout, [this] { AnswerShownDialog(); });
    poll_.start(5);
  }
  ~UserAnswers() {
    poll_.stop();
    InstallDialogs(previous_);
  }
  UserAnswers(const UserAnswers&) = delete;
  UserAnswers& operator=(const UserAnswers&) = delete;

  // The file dialog: the folder of `path` gone to, its file name typed into
  // the name field, file type `type` (1-based) picked, Save or Open pressed.
  void ChooseFile(const std::string& path, int type = 1) {
    Queue("file dialog", [path, type](QWidget* shown) {
      auto* dialog = qobject_cast<QFileDialog*>(shown);
      if (!dialog) return false;
      auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
      auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
      auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
      if (!name || !types || !buttons) return false;
      const QFileInfo file(QFile::decodeName(path.c_str()));
      dialog->setDirectory(file.absolutePath());
      // Typed keys reach the name field of the active window only.
      QApplication::setActiveWindow(dialog);
      name->setFocus();
      name->selectAll();
      SendText(name, file.fileName());
      types->setFocus();
      while (types->currentIndex() + 1 > type) SendKey(types, Qt::Key_Up);
      while (types->currentIndex() + 1 < type) SendKey(types, Qt::Key_Down);
      buttons->button(dialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                      : QDialogButtonBox::Open)
          ->click();
      return true;
    });
  }

  // The question: its text is kept, `meanwhile` runs while it is up (what
  // the program does behind a dialog), then Enter, which confirms, or
  // Escape, which cancels.
  void Answer(bool confirm, std::function<void()> meanwhile = {}) {
    Queue("question", [this, confirm, meanwhile](QWidget* shown) {
      auto* box = qobject_cast<QMessageBox*>(shown);
      if (confirmation_ ? shown != confirmation_->Widget() : !box) return false;
      questions.push_back(confirmation_ ? confirmation_->questionLabel->Caption() : FromDisplay(box->text()));
      if (meanwhile) meanwhile();
      QWidget* focus = shown->focusWidget() ? shown->focusWidget() : shown;
      if (confirm) {
        SendKey(focus, Qt::Key_Return);
      } else if (confirmation_) {
        confirmation_->cancelButton->Click();
      } else {
        SendKey(focus, Qt::Key_Escape);
      }
      return true;
    });
  }

  // A notice: its text is kept (code page 936, as the program wrote it),
  // `meanwhile` runs while it is up, and the box is closed with Enter.
  void ReadNotice(std::function<void()> meanwhile = {}) {
    Queue("notice", [this, meanwhile](QWidget* shown) {
      auto* box = qobject_cast<QMessageBox*>(shown);
      if (!box) return false;
      notices.push_back(FromDisplay(box->text()));
      if (meanwhile) meanwhile();
      SendKey(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
      return true;
    });
  }

  // Whether every queued answer was given; those that were not are dropped,
  // so that they answer no later dialog.
  bool AllGiven() {
    const bool given = steps_.empty();
    steps_.clear();
    return given;
  }

  std::vector<std::string> notices;
  // The texts of the questions answered, code page 936.
  std::vector<std::string> questions;

 private:
  struct Step {
    std::string what;
    std::function<bool(QWidget*)> answer;
  };

  void Queue(std::string what, std::function<bool(QWidget*)> answer) {
    steps_.push_back({std::move(what), std::move(answer)});
  }

  // A dialog nobody expected, or one its answer does not fit, fails the test
  // and is closed, so that the command goes on.
  void AnswerShownDialog() {
    QWidget* shown = QApplication::activeModalWidget();
    // A dialog stays up a moment after its answer, until its loop returns.
    if (!shown || !shown->isVisible() || shown == answered_ || answering_) return;
    answering_ = true;
    answered_ = shown;
    shown->installEventFilter(&hideWatch_);
    if (steps_.empty()) {
      ADD_FAILURE() << "an unexpected dialog: " << shown->metaObject()->className() << " "
                    << FromDisplay(shown->windowTitle());
      if (auto* box = qobject_cast<QMessageBox*>(shown)) notices.push_back(FromDisplay(box->text()));
      shown->close();
    } else {
      Step step = std::move(steps_.front());
      steps_.pop_front();
      if (!step.answer(shown)) {
        ADD_FAILURE() << "expected a " << step.what << ", shown: " << shown->metaObject()->className();
        shown->close();
      }
      QTimer::singleShot(2000, shown, [what = step.what, left = QPointer<QWidget>(shown)] {
        if (!left || !left->isVisible()) return;
        ADD_FAILURE() << "the " << what << " stayed open after its answer";
        left->close();
      });
    }
    answering_ = false;
  }

  // Forgets the answered dialog once it is hidden, so that it is answered
  // again when it comes up again.
  class HideWatch : public QObject {
   public:
    explicit HideWatch(QPointer<QWidget>& answered) : answered_(answered) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Hide && watched == answered_) answered_ = nullptr;
      return false;
    }

   private:
    QPointer<QWidget>& answered_;
  };

  // Null where questions go to message boxes.
  std::unique_ptr<ConfirmationDialog> confirmation_;
  std::unique_ptr<QtUserDialogs> dialogs_;
  UserDialogs* previous_ = nullptr;
  std::deque<Step> steps_;
  QTimer poll_;
  QPointer<QWidget> answered_;
  HideWatch hideWatch_{answered_};
  bool answering_ = false;
};

}  // namespace velmora::test
