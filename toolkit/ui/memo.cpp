/*
 * Keeps a memo's text as a list of lines and draws it into a QPlainTextEdit later, not at each
 * change. Each change through MemoLines calls Changed, which marks the text stale and posts one
 * zero-delay render, and changes made before the event loop runs share that render. Render
 * rebuilds the whole text only while the widget is visible. ShowWatcher posts a render when the
 * widget is shown, so a memo filled while hidden is drawn on its first show. ScrollToTop is
 * carried out by the same render.
 */
#include "toolkit/ui/memo.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>

#include <stdexcept>
#include <vector>

#include "toolkit/ui/text_codec.h"

namespace velmora {
namespace {

// The cast holds because the constructor always builds a ShowWatcher, which is a QPlainTextEdit.
QPlainTextEdit* EditOf(QWidget* widget) { return static_cast<QPlainTextEdit*>(widget); }

// Renders what changed while the memo was hidden when it is shown.
class ShowWatcher : public QPlainTextEdit {
 public:
  ShowWatcher(QWidget* parent, std::function<void()> shown) : QPlainTextEdit(parent), shown_(std::move(shown)) {}

 protected:
  void showEvent(QShowEvent* event) override {
    QPlainTextEdit::showEvent(event);
    // The callback only posts a render; Render runs later from the timer, by which time isVisible
    // is true.
    shown_();
  }

 private:
  std::function<void()> shown_;
};

}  // namespace

class TMemo::MemoLines : public TStrings {
 public:
  explicit MemoLines(TMemo& memo) : memo_(memo) {}

  int Count() const override { return static_cast<int>(lines_.size()); }

  std::string Strings(int index) const override {
    // Valid indexes run from 0 to Count() - 1, so on an empty list every index throws.
    if (index < 0 || index >= Count()) throw std::out_of_range("list index out of bounds");
    return lines_[static_cast<std::size_t>(index)];
  }

  int Add(const std::string& line) override {
    lines_.push_back(line);
    memo_.Changed();
    return Count() - 1;
  }

  void Clear() override {
    lines_.clear();
    memo_.Changed();
  }

  void Assign(std::vector<std::string> lines) override {
    lines_ = std::move(lines);
    memo_.Changed();
  }

  const std::vector<std::string>& Vector() const { return lines_; }

 private:
  TMemo& memo_;
  std::vector<std::string> lines_;
};

TMemo::TMemo(TWinControl* parent)
    : TControl(new ShowWatcher(ParentWidgetOf(parent), [this] { ScheduleRender(); })),
      lines_(std::make_unique<MemoLines>(*this)) {
  Widget()->resize(185, 89);
  // The platform's memo takes no tab characters: Tab and Shift+Tab move on
  // to the next and previous control.
  EditOf(Widget())->setTabChangesFocus(true);
}

TMemo::~TMemo() = default;

TStrings& TMemo::Lines() { return *lines_; }

const TStrings& TMemo::Lines() const { return *lines_; }

void TMemo::SetReadOnly(bool readOnly) { EditOf(Widget())->setReadOnly(readOnly); }

void TMemo::SetWordWrap(bool wordWrap) {
  QPlainTextEdit* edit = EditOf(Widget());
  edit->setLineWrapMode(wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  // A word longer than the view breaks too, so no character ends up past
  // the right edge.
  edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void TMemo::SetScrollBars(TScrollStyle scrollBars) {
  QPlainTextEdit* edit = EditOf(Widget());
  edit->setVerticalScrollBarPolicy(scrollBars == ssNone ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
  edit->setHorizontalScrollBarPolicy(scrollBars == ssBoth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TMemo::ScrollToTop() {
  scrollToTopPending_ = true;
  ScheduleRender();
}

void TMemo::Changed() {
  changed_ = true;
  ScheduleRender();
}

void TMemo::ScheduleRender() {
  // A call made while a render is already posted does nothing, so three Adds in a row post one
  // timer.
  if (renderPending_ || !Widget()) return;
  renderPending_ = true;
  QTimer::singleShot(0, Widget(), [this] { Render(); });
}

void TMemo::Render() {
  // The flag is cleared first, so a change made after this render posts another one.
  renderPending_ = false;
  QPlainTextEdit* edit = EditOf(Widget());
  // A hidden memo keeps changed_ and scrollToTopPending_ set until its show posts the next render.
  if (!edit->isVisible()) return;
  if (changed_) {
    std::string text;
    for (const std::string& line : lines_->Vector()) {
      text += line;
      text += '\n';
    }
    // Lines "a" and "b" give "a\nb\n" and then "a\nb"; with no lines the text is empty and left as
    // is.
    if (!text.empty()) text.pop_back();
    edit->setPlainText(ToDisplay(text));
    changed_ = false;
  }
  if (scrollToTopPending_) {
    edit->moveCursor(QTextCursor::Start);
    edit->verticalScrollBar()->setValue(0);
    scrollToTopPending_ = false;
  }
}

}  // namespace velmora
