#pragma once
// The base of every component: one Qt widget placed as the platform places
// controls, by absolute Left, Top, Width and Height in pixels inside its
// parent, or docked to a side of the parent by Align.

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

namespace velmora {

// Docking inside the parent's client area. Docked controls take their place
// in the order top, bottom, left, right, client, and within one side in the
// order they were created; a hidden control takes no space.
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

enum TCursor { crDefault, crHandPoint };

// 0xRRGGBB.
using TColor = std::uint32_t;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clBtnFace = 0xF0F0F0;

class TControl {
 public:
  virtual ~TControl();
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);
  void SetHeight(int height);
  virtual void SetBounds(int left, int top, int width, int height);

  void SetAlign(TAlign align);

  bool Visible() const;
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }

  bool Enabled() const;
  void SetEnabled(bool enabled);

  void SetCursor(TCursor cursor);
  void SetColor(TColor color);
  // Character height in pixels.
  void SetFontHeight(int pixels);
  void SetFixedPitchFont();

  // The wrapped widget (null once Qt has destroyed it with its parent).
  QWidget* Widget() const { return widget_; }

  // The pointer moved over the control; x and y in the control's own
  // coordinates.
  std::function<void(int x, int y)> OnMouseMove;

 protected:
  // Takes ownership of `widget`, already created as a child of its parent's
  // client widget (or without parent for a form).
  explicit TControl(QWidget* widget);

 private:
  QPointer<QWidget> widget_;
  TAlign align_ = alNone;
};

// A control that holds other controls.
class TWinControl : public TControl {
 public:
  // Where child controls are placed; their coordinates are relative to it.
  virtual QWidget* ClientWidget() const { return Widget(); }

 protected:
  using TControl::TControl;
};

// The widget of `parent` that a child control is created in (null without
// parent).
QWidget* ParentWidgetOf(const TWinControl* parent);

// Qt's horizontal alignment flag for `alignment`.
Qt::Alignment QtHorizontalAlignment(TAlignment alignment);

}  // namespace velmora
