#pragma once
// A top-level window with the platform's form behaviour: caption, position,
// modal showing with a modal result, and the form events.

#include <functional>
#include <string>

#include "toolkit/ui/control.h"

class QEventLoop;
class QMargins;

namespace velmora {

enum TModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

enum TPosition { poDesigned, poScreenCenter };

// Title bar buttons; a form without biSystemMenu has no close box.
enum TBorderIcon : int { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };

class TForm : public TWinControl {
 public:
  TForm();
  ~TForm() override;

  std::string Caption() const;
  void SetCaption(const std::string& caption);

  // Left and Top place the window frame; Width and Height are the client size.
  void SetBounds(int left, int top, int width, int height) override;
  // The smallest client size the user can give the window.
  void SetMinimumSize(int width, int height);
  void SetPosition(TPosition position) { position_ = position; }
  // Without biMinimize and biMaximize on a form that has a popup parent:
  // an owned window cannot be minimised or maximised away from its owner.
  void SetBorderIcons(int icons);

  // The form that owns this one: this form's window is transient for the
  // owner's (the window manager keeps it above the owner and never minimises
  // it alone), and a click on the owner while the owner is disabled brings
  // this form forward. A modal form without one is owned by the window that
  // was active when it was shown.
  void SetPopupParent(TForm* owner);

  // Shows the form inside the available area of its screen: a starting or
  // smallest size larger than that area is cut down to it, frame included,
  // and a window that would stand out of it is moved in.
  void Show();
  void Hide();
  // Raises OnClose and hides the form; closing the application's main form
  // ends the application; closing a modal form gives the modal result
  // mrCancel unless one is set. A disabled form waiting for a window it owns
  // refuses to close and brings that window forward instead.
  void Close();

  // Shows the form modal to the whole application, as a dialog owned by its
  // popup parent or else by the window that was active, and returns once a
  // modal result is set (by SetModalResult or a button that carries one) or
  // the form is closed or hidden. Minimising it ends nothing.
  int ShowModal();
  int ModalResult() const { return modalResult_; }
  void SetModalResult(int result);

  // Asks for OnPaint as the window would after being uncovered.
  void Invalidate();

  // Raises OnCreate; TApplication::CreateForm calls it once the form is
  // constructed and its global pointer is set.
  void DoCreate();

  // The form whose window holds `widget`, or null.
  static TForm* Of(const QWidget* widget);

  std::function<void()> OnCreate;
  // The form became the active one among the application's forms (message
  // boxes do not count).
  std::function<void()> OnActivate;
  // Runs from the event loop, never inside Qt's paint event, after the
  // window was shown, resized or enabled again, or after Invalidate(); the
  // repainting of its components does not raise it. Several requests before
  // it runs raise it once.
  std::function<void()> OnPaint;
  std::function<void()> OnClose;

 private:
  class Window;

  void ApplyWindowFlags();
  void BecomeOwnedBy(QWidget* owner);
  // Raises and activates the shown windows this form owns; false when there
  // are none.
  bool BringOwnedForward();
  // Cuts the window down to the screen's available area and moves it in,
  // for a frame of `frame` around it; centres it first when `centre`.
  void FitIntoScreen(const QMargins& frame, bool centre);
  // The window manager has framed the shown window.
  void Framed();
  void Minimised();
  // False when the close request is refused.
  bool MayClose();
  void Activated();
  void Hidden();
  void Shown();
  void Closing();

  TPosition position_ = poDesigned;
  int borderIcons_ = biSystemMenu | biMinimize | biMaximize;
  bool customBorder_ = false;
  TForm* popupParent_ = nullptr;
  // Shown modal: a dialog to the window manager, owned by the window it
  // disables.
  bool modal_ = false;
  int modalResult_ = mrNone;
  QEventLoop* modalLoop_ = nullptr;
  bool paintPending_ = false;
  bool centred_ = false;
  // Show() fitted the window for a frame it could only guess; the first
  // exposure after it fits it again for the real one.
  bool fitWhenFramed_ = false;
  bool centreWhenFramed_ = false;
};

}  // namespace velmora
