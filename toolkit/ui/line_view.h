#pragma once
// A read-only view of many lines that asks its source for a line only when
// it is shown or copied, so millions of lines cost what their source costs.
// Long lines wrap at the view's width, between words where they can; the
// user scrolls, selects with the mouse (Shift extends, a double click takes a
// word), selects all with Ctrl+A and copies with Ctrl+C. Tab moves on to the
// next control.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/ui/control.h"

namespace velmora {

// The lines a view shows, in code page 936.
class LineSource {
 public:
  virtual ~LineSource() = default;
  virtual std::size_t Count() const = 0;
  // Line `index`, below Count().
  virtual std::string Line(std::size_t index) const = 0;
};

class LineViewWidget;

class TLineView : public TControl {
 public:
  explicit TLineView(TWinControl* parent);
  ~TLineView() override;

  // Shows `source` from its first line; nullptr shows nothing and lets go of
  // what the view held.
  void SetSource(std::unique_ptr<LineSource> source);
  const LineSource* Source() const;
  std::size_t Count() const;
  // "" past the last line.
  std::string Line(std::size_t index) const;
  // The screen rows the view shows now, top to bottom: each line wrapped at
  // the view's width, a row ending with the blank it broke at.
  std::vector<std::string> ShownRows() const;
  // The selected text as the clipboard takes it, lines joined by "\n".
  std::string SelectedText() const;

 private:
  LineViewWidget* View() const;
};

}  // namespace velmora
