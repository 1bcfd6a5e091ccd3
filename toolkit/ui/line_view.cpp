/*
 * Shows a LineSource in a read-only scrolling widget: each line is laid out with QTextLayout only
 * when it is needed, wrapped at the viewport width, and up to kLayoutCache layouts are kept, all
 * dropped on a resize or font change because wrapping depends on both. The scroll position is
 * top_, a line plus a wrapped row within it, kept at or before bottom_ from Bottom(). The vertical
 * bar counts whole lines only, and syncing_ keeps the code's own setValue calls from coming back
 * through ScrolledTo. The selection is anchor_ and cursor_, put in order by Selection for
 * painting, copying and the menu. TLineView passes each call on to the widget.
 */
#include "toolkit/ui/line_view.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <QWheelEvent>

#include <algorithm>
#include <map>
#include <vector>

#include "toolkit/ui/text_codec.h"

namespace velmora {

namespace {

// The blank border around the text, as a plain text view leaves it.
constexpr int kMargin = 4;
// Laid-out lines kept between paints; a screen shows far fewer.
constexpr std::size_t kLayoutCache = 512;

// A place in the text: a line and a character position in it.
struct TextPos {
  std::size_t line = 0;
  int column = 0;
  // The defaulted comparison orders by line first and then by column, so positions compare in text
  // order for std::minmax and for the top_ and bottom_ limits.
  friend auto operator<=>(const TextPos&, const TextPos&) = default;
};

}  // namespace

class LineViewWidget : public QAbstractScrollArea {
 public:
  explicit LineViewWidget(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::IBeamCursor);
    // Drags and clicks on the bar reach top_ through ScrolledTo.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) { ScrolledTo(value); });
  }

  void SetSource(std::unique_ptr<LineSource> source) {
    source_ = std::move(source);
    layouts_.clear();
    // The selection and the scroll position restart, so no place can point past the new source's
    // lines.
    anchor_ = cursor_ = {};
    top_ = {};
    UpdateRange();
    viewport()->update();
  }

  const LineSource* Source() const { return source_.get(); }
  std::size_t Count() const { return source_ ? source_->Count() : 0; }

  QString Text(std::size_t line) const { return ToDisplay(source_->Line(line)); }

  std::vector<QString> ShownRows() const {
    std::vector<QString> rows;
    // y starts above the margin by the top line's rows scrolled off: with top_.column 2 and
    // RowHeight 16, y = 4 - 32 = -28, so that line's third row lands at 4.
    int y = kMargin - top_.column * RowHeight();
    for (std::size_t line = top_.line; line < Count() && y < viewport()->height(); ++line) {
      const QTextLayout& layout = Layout(line);
      for (int row = 0; row < layout.lineCount(); ++row, y += RowHeight()) {
        // A row sticking out above the text area by more than half its height, or starting below
        // the view, is not counted as shown.
        if (y < kMargin - RowHeight() / 2 || y >= viewport()->height()) continue;
        const QTextLine text = layout.lineAt(row);
        rows.push_back(layout.text().mid(text.textStart(), text.textLength()));
      }
      // A layout with no rows still takes one row of height, as Rows counts it.
      if (layout.lineCount() == 0) y += RowHeight();
    }
    return rows;
  }

  QString SelectedText() const {
    const auto [from, to] = Selection();
    if (from == to) return {};
    QString text;
    for (std::size_t line = from.line; line <= to.line; ++line) {
      const QString whole = Text(line);
      const int start = line == from.line ? from.column : 0;
      const int end = line == to.line ? to.column : static_cast<int>(whole.size());
      text += whole.mid(start, end - start);
      if (line != to.line) text += '\n';
    }
    return text;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(viewport());
    if (Count() == 0) return;
    const auto [from, to] = Selection();
    int y = kMargin - top_.column * RowHeight();
    for (std::size_t line = top_.line; line < Count() && y < viewport()->height(); ++line) {
      const QTextLayout& layout = Layout(line);
      QList<QTextLayout::FormatRange> selected;
      // Each selected line gets one highlighted range; lines inside the selection are covered from
      // start to end.
      if (from != to && line >= from.line && line <= to.line) {
        QTextLayout::FormatRange range;
        range.start = line == from.line ? from.column : 0;
        range.length = (line == to.line ? to.column : static_cast<int>(layout.text().size())) - range.start;
        range.format.setBackground(palette().brush(QPalette::Highlight));
        range.format.setForeground(palette().brush(QPalette::HighlightedText));
        selected.append(range);
      }
      layout.draw(&painter, QPointF(kMargin, y), selected);
      y += Rows(line) * RowHeight();
    }
  }

  void resizeEvent(QResizeEvent* event) override {
    QAbstractScrollArea::resizeEvent(event);
    // The wrap width follows the width, so cached layouts and the scroll range no longer fit.
    layouts_.clear();
    UpdateRange();
  }

  void changeEvent(QEvent* event) override {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
      layouts_.clear();
      UpdateRange();
    }
  }

  void keyPressEvent(QKeyEvent* event) override {
    if (event == QKeySequence::SelectAll) {
      SelectAll();
    } else if (event == QKeySequence::Copy) {
      Copy();
    } else if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
      // There is no text cursor to move, so arrows scroll by one wrapped row and Page keys by
      // PageRows.
      ScrollRows(event->key() == Qt::Key_Up ? -1 : 1);
    } else if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
      ScrollRows(event->key() == Qt::Key_PageUp ? -PageRows() : PageRows());
    } else if (event->key() == Qt::Key_Home) {
      // Home and End go to the bar's ends, which ScrolledTo turns into the first row or bottom_.
      verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    } else if (event->key() == Qt::Key_End) {
      verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    } else {
      QAbstractScrollArea::keyPressEvent(event);
      return;
    }
    event->accept();
  }

  void wheelEvent(QWheelEvent* event) override {
    // Small deltas from fine-grained wheels add up until a whole step of 120: three events of 40
    // give one notch, and with three wheel lines set the view scrolls 3 rows up.
    wheelAngle_ += event->angleDelta().y();
    const int notches = wheelAngle_ / QWheelEvent::DefaultDeltasPerStep;
    wheelAngle_ -= notches * QWheelEvent::DefaultDeltasPerStep;
    ScrollRows(-notches * QApplication::wheelScrollLines());
    event->accept();
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton || Count() == 0) return;
    cursor_ = PosAt(event->position().toPoint());
    // With Shift the anchor stays, so the click extends the selection.
    if (!(event->modifiers() & Qt::ShiftModifier)) anchor_ = cursor_;
    viewport()->update();
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    if (!(event->buttons() & Qt::LeftButton) || Count() == 0) return;
    const QPoint at = event->position().toPoint();
    // Dragging above or below the viewport scrolls a row per move event, so the selection can
    // reach lines out of view.
    if (at.y() < 0) ScrollRows(-1);
    if (at.y() > viewport()->height()) ScrollRows(1);
    cursor_ = PosAt(at);
    viewport()->update();
  }

  void mouseDoubleClickEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton || Count() == 0) return;
    const TextPos at = PosAt(event->position().toPoint());
    const QTextLayout& layout = Layout(at.line);
    // Stepping back a word from the position after the clicked character finds the start of the
    // clicked word; stepping forward finds its end.
    anchor_ = {at.line, layout.previousCursorPosition(at.column + 1, QTextLayout::SkipWords)};
    cursor_ = {at.line, layout.nextCursorPosition(at.column, QTextLayout::SkipWords)};
    // The selection never starts after the clicked place.
    if (anchor_.column > at.column) anchor_.column = at.column;
    viewport()->update();
  }

  void contextMenuEvent(QContextMenuEvent* event) override {
    QMenu menu(this);
    // The translation context is Qt's own text control, so the menu texts use Qt's translations of
    // them.
    QAction* copy = menu.addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"), this, [this] { Copy(); });
    copy->setEnabled(Selection().first != Selection().second);
    menu.addSeparator();
    QAction* all = menu.addAction(QCoreApplication::translate("QWidgetTextControl", "Select All"), this,
                                  [this] { SelectAll(); });
    all->setEnabled(Count() > 0);
    menu.exec(event->globalPos());
  }

 private:
  // At least 1, so divisions by the row height and the wrap width never divide by zero.
  int RowHeight() const { return std::max(1, fontMetrics().lineSpacing()); }
  int WrapWidth() const { return std::max(1, viewport()->width() - 2 * kMargin); }
  // A page is the rows that fit less one, so one row stays in view across a page step; it is at
  // least 1.
  int PageRows() const { return std::max(1, (viewport()->height() - 2 * kMargin) / RowHeight() - 1); }

  const QTextLayout& Layout(std::size_t line) const {
    auto found = layouts_.find(line);
    if (found != layouts_.end()) return *found->second;
    // When the cache is full it is emptied as a whole, and lines are laid out again as they are
    // shown.
    if (layouts_.size() >= kLayoutCache) layouts_.clear();
    auto layout = std::make_unique<QTextLayout>(Text(line), font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->beginLayout();
    int row = 0;
    // Each wrapped row gets the wrap width and sits one RowHeight below the one before, so row r
    // of a line is drawn r * RowHeight below the line's top.
    for (QTextLine text = layout->createLine(); text.isValid(); text = layout->createLine()) {
      text.setLineWidth(WrapWidth());
      text.setPosition(QPointF(0, row++ * RowHeight()));
    }
    layout->endLayout();
    return *layouts_.emplace(line, std::move(layout)).first->second;
  }

  // At least 1, so an empty line still takes one row.
  int Rows(std::size_t line) const { return std::max(1, Layout(line).lineCount()); }

  std::pair<TextPos, TextPos> Selection() const { return std::minmax(anchor_, cursor_); }

  // The place under `point` of the viewport; above the text the first place,
  // below it the end of the last line.
  TextPos PosAt(QPoint point) const {
    int y = kMargin - top_.column * RowHeight();
    if (point.y() < y) return {top_.line, 0};
    for (std::size_t line = top_.line; line < Count(); ++line) {
      const QTextLayout& layout = Layout(line);
      const int height = Rows(line) * RowHeight();
      // The last line also catches points below all of the text, which map to its end.
      if (point.y() < y + height || line + 1 == Count()) {
        const int row = std::clamp((point.y() - y) / RowHeight(), 0, layout.lineCount() - 1);
        if (point.y() >= y + height) return {line, static_cast<int>(layout.text().size())};
        // xToCursor turns the x within the row into a character position of the whole line.
        const int column = layout.lineAt(row).xToCursor(point.x() - kMargin);
        return {line, column};
      }
      y += height;
    }
    return {Count() - 1, static_cast<int>(Text(Count() - 1).size())};
  }

  void SelectAll() {
    if (Count() == 0) return;
    anchor_ = {};
    cursor_ = {Count() - 1, static_cast<int>(Text(Count() - 1).size())};
    viewport()->update();
  }

  void Copy() const {
    const QString text = SelectedText();
    if (!text.isEmpty()) QApplication::clipboard()->setText(text);
  }

  // The last place the top may take: from there the last line ends at the
  // bottom of the view. Here `column` counts wrapped rows of the line.
  TextPos Bottom() const {
    if (Count() == 0) return {};
    // Example: a view 100 px high with RowHeight 16 has room for 92 / 16 = 5 rows; if the last
    // line has 2 rows and the one before it has 4, room drops to 3 and the result is that line's
    // row 4 - 3 = 1.
    int room = (viewport()->height() - 2 * kMargin) / RowHeight();
    std::size_t line = Count();
    while (line > 0) {
      const int rows = Rows(line - 1);
      // A view shorter than one row still shows the last row of the line.
      if (rows > room) return {line - 1, rows - std::max(room, 1)};
      room -= rows;
      --line;
      // When lines fill the room exactly, the top is the first row of the line counted last.
      if (room == 0) break;
    }
    return {line, 0};
  }

  void UpdateRange() {
    bottom_ = Bottom();
    // A relayout can leave a line with fewer rows, so the top's row is kept inside its line before
    // it is compared with bottom_.
    if (top_.line < Count()) top_.column = std::min(top_.column, Rows(top_.line) - 1);
    top_ = std::min(top_, bottom_);
    QScrollBar* bar = verticalScrollBar();
    syncing_ = true;
    // The bar runs over lines, 0 to bottom_.line, so one bar step moves a whole line while
    // ScrollRows moves single rows.
    bar->setRange(0, static_cast<int>(bottom_.line));
    bar->setPageStep(PageRows());
    bar->setSingleStep(1);
    bar->setValue(static_cast<int>(top_.line));
    syncing_ = false;
  }

  void ScrolledTo(int value) {
    if (syncing_) return;
    const auto line = static_cast<std::size_t>(value);
    // At the bar's last value the top takes bottom_'s row, so the text's end stays at the bottom;
    // any other line is shown from its first row.
    top_ = {line, line == bottom_.line ? bottom_.column : 0};
    viewport()->update();
  }

  // Moves the top by `rows` wrapped rows, up for negative ones.
  void ScrollRows(int rows) {
    if (Count() == 0) return;
    // Forward steps stop at bottom_ and backward steps at the first row, whatever `rows` asks for.
    for (; rows > 0 && top_ < bottom_; --rows) {
      if (top_.column + 1 < Rows(top_.line))
        ++top_.column;
      else
        top_ = {top_.line + 1, 0};
    }
    for (; rows < 0 && top_ > TextPos{}; ++rows) {
      if (top_.column > 0)
        --top_.column;
      else
        top_ = {top_.line - 1, Rows(top_.line - 1) - 1};
    }
    top_ = std::min(top_, bottom_);
    syncing_ = true;
    // Only the line reaches the bar; syncing_ keeps ScrolledTo from setting the row back to 0.
    verticalScrollBar()->setValue(static_cast<int>(top_.line));
    syncing_ = false;
    viewport()->update();
  }

  std::unique_ptr<LineSource> source_;
  // Mutable so the const Layout can fill the cache while painting.
  mutable std::map<std::size_t, std::unique_ptr<QTextLayout>> layouts_;
  TextPos top_;     // the first line shown and its first wrapped row shown
  TextPos bottom_;  // the furthest `top_` goes
  TextPos anchor_;  // where the selection started
  TextPos cursor_;  // where it ends
  int wheelAngle_ = 0;
  bool syncing_ = false;
};

TLineView::TLineView(TWinControl* parent) : TControl(new LineViewWidget(ParentWidgetOf(parent))) {
  Widget()->resize(185, 89);
}

TLineView::~TLineView() = default;

// Each public call below first checks for the widget and then acts as an empty view if it is gone.
LineViewWidget* TLineView::View() const { return static_cast<LineViewWidget*>(Widget()); }

void TLineView::SetSource(std::unique_ptr<LineSource> source) {
  if (View()) View()->SetSource(std::move(source));
}

const LineSource* TLineView::Source() const { return View() ? View()->Source() : nullptr; }

std::size_t TLineView::Count() const { return View() ? View()->Count() : 0; }

std::string TLineView::Line(std::size_t index) const {
  // An index past the end gives "" without asking the source.
  return index < Count() ? Source()->Line(index) : std::string();
}

std::vector<std::string> TLineView::ShownRows() const {
  std::vector<std::string> rows;
  if (View())
    for (const QString& row : View()->ShownRows()) rows.push_back(FromDisplay(row));
  return rows;
}

std::string TLineView::SelectedText() const { return View() ? FromDisplay(View()->SelectedText()) : std::string(); }

}  // namespace velmora
