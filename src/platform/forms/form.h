#pragma once
// A form: a top-level window with an optional menu bar and a client area that holds
// controls, its geometry in twips, and the runtime's lifecycle (Load, Show, Hide, Unload)
// with synchronous events.
#include <QColor>
#include <QIcon>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "platform/forms/control.h"

class QMenuBar;
class QEventLoop;

namespace forms {

class Menu;
class FormWindow;
class CommandButton;

enum FormShow : int { vbModeless = 0, vbModal = 1 };
enum WindowState : int { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };
enum UnloadMode : int {
  vbFormControlMenu = 0,
  vbFormCode = 1,
  vbAppWindows = 2,
  vbAppTaskManager = 3
};
enum BorderStyle : int {
  bsNone = 0,
  bsFixedSingle = 1,
  bsSizable = 2,
  bsFixedDialog = 3,
  bsFixedToolWindow = 4,
  bsSizableToolWindow = 5
};

class Form : public Container {
 public:
  Form();
  ~Form() override;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // Lifecycle. Load runs Form_Load once until the next Unload; Show loads first.
  void Load();
  void Show(int modal = vbModeless);
  void Hide();
  // Runs Form_QueryUnload and Form_Unload; false when either cancelled.
  bool Unload(int mode = vbFormCode);
  bool loaded() const { return loaded_; }
  bool Visible() const;
  void setVisible(bool v);
  bool isModal() const { return modalLoop_ != nullptr; }

  QString Caption() const { return caption_; }
  void setCaption(const QString& text);

  // Outer size and position in twips; setting them runs Form_Resize when the inside changes.
  double Left() const;
  double Top() const;
  double Width() const;
  double Height() const;
  void setLeft(double v);
  void setTop(double v);
  void setWidth(double v);
  void setHeight(double v);
  void Move(double left, double top, double width, double height);
  double ScaleWidth() const;
  double ScaleHeight() const;
  // The outer size less the window manager's frame: the menu bar and the inside. A layout
  // measured from the outer size takes these, so whatever frame is drawn around the window
  // (or none) the inside looks the same.
  double FramelessWidth() const;
  double FramelessHeight() const;

  int WindowState() const;
  // 0 normal, 1 minimised, 2 maximised; any other value is error 380. A window in either
  // of the other states may still be moved and sized: that sets the rectangle it comes
  // back to.
  void setWindowState(int state);
  QColor BackColor() const { return backColor_; }
  void setBackColor(const QColor& c);
  int MousePointer() const { return mousePointer_; }
  void setMousePointer(int pointer);
  void setIcon(const QIcon& icon);
  // The design font of the form, which its controls take unless they set their own.
  void setFont(const QString& family, double pointSize);
  QIcon Icon() const;
  // 0 none, 1 fixed single, 2 sizable, 3 fixed dialog, 4 fixed and 5 sizable tool window
  // (small caption bar with only a close box); other values are error 380.
  int BorderStyle() const { return borderStyle_; }
  void setBorderStyle(int style);
  // A borderless window covering the whole screen that holds `reference` (the primary
  // screen without one), in the window system's full-screen state where a window manager
  // runs. Off gives the window back its border style and normal rectangle.
  void setFullScreen(bool on, const Form* reference = nullptr);
  bool FullScreen() const { return fullScreen_; }
  // The rectangle, in twips, of the screen that holds this window.
  QRectF screenRect() const;
  // While suspended the window paints nothing; resumed, it paints itself whole. For a window
  // that another covers entirely.
  void setPaintSuspended(bool suspended);
  bool paintSuspended() const;
  bool KeyPreview = false;

  // The buttons that answer Enter and Esc (null for none); the button passed as `owner`
  // gives up its role when another one takes it.
  void setDefaultButton(QWidget* button, CommandButton* owner);
  void setCancelButton(QWidget* button, CommandButton* owner);

  // Shows a menu's items at the pointer.
  void PopupMenu(Menu& menu);
  void SetFocus();

  QWidget* containerWidget() override;
  QWidget* window() const;
  QMenuBar* menuBar();
  // Shows the menu bar only while one of its top-level menus is visible: a form whose menus
  // are all hidden (kept only for popup use) has no bar at all.
  void updateMenuBar();

  // Runs when the window manager's frame around the shown window becomes known or changes
  // size: the outer size grows by it after the window was placed (none without a manager).
  std::function<void()> FrameChanged;

  // Runs after every completed Unload; the owner of a modeless window hears of it here
  // (see forms::ModelessSlot).
  std::function<void()> Unloaded;

  // Events, overridden by the form classes.
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_Resize() {}
  virtual void Form_QueryUnload(int& /*cancel*/, int /*mode*/) {}
  virtual void Form_Unload(int& /*cancel*/) {}
  KeyHandler Form_KeyDown, Form_KeyUp;
  // A mouse button released over the form's own inside (not over one of its controls).
  MouseHandler Form_MouseUp;

  // vbOLEDropManual: a drop on the form's own surface (not on one of its controls) raises
  // OLEDragDrop with the position in twips.
  int OLEDropMode() const { return oleDropMode_; }
  void setOLEDropMode(int mode);
  DropHandler OLEDragDrop;

  // Sets the client area's design size in twips (before the first layout).
  void setDesignClientSize(double width, double height);

 protected:
  friend class FormWindow;
  void raiseResize();
  void onActivated();
  void onDeactivated() { active_ = false; }
  void onCloseRequested(bool& accept);
  // The frame around the window may have become known or changed.
  void onMoved();
  bool onKey(QKeyEvent* event, bool press);
  void onMouseUp(class QMouseEvent* event);
  // Enter and Esc for the default and cancel buttons; true when a button took the key.
  bool onDialogKey(QKeyEvent* event);

 private:
  double frameExtraX() const;
  double frameExtraY() const;
  void applyOuterSize(double width, double height);
  // Resizes the window; one with a fixed border then keeps that size against the user's
  // dragging (the program alone sizes it).
  void resizeWindow(int width, int height);
  // Holds the window at its size where the border is fixed, else (or with `hold` off) lets
  // the size go.
  void holdSize(bool hold = true);
  // An outer size asked for while the window had no frame yet is asked again once the frame
  // is known, so the frame comes out of the inside rather than onto the outside.
  void fitAskedSizeToFrame();
  // Moves or sizes the window's normal rectangle, keeping a minimised or maximised state.
  template <typename F>
  void inNormalState(F&& change);

  std::unique_ptr<FormWindow> window_;
  QWidget* client_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  QString caption_;
  QColor backColor_;
  bool loaded_ = false;
  bool shownSinceLoad_ = false;
  bool fullScreen_ = false;
  int borderStyle_ = bsSizable;
  bool sizeHeld_ = false;
  bool unloading_ = false;
  bool active_ = false;
  int mousePointer_ = 0;
  int oleDropMode_ = vbOLEDropNone;
  QEventLoop* modalLoop_ = nullptr;
  double lastScaleW_ = -1, lastScaleH_ = -1;
  QSize lastFrameExtra_;
  std::optional<QSizeF> askedWithoutFrame_;
  QPointer<QWidget> defaultButton_, cancelButton_;
  CommandButton *defaultOwner_ = nullptr, *cancelOwner_ = nullptr;
};

// The form whose window holds a widget (null when none does).
Form* formOf(const QWidget* widget);

// Tests act on a modal form through this hook: it runs when a modal form is shown, in place
// of the form's own event loop; a form still visible afterwards is hidden.
using ModalHook = std::function<void(Form&)>;
void setModalHook(ModalHook hook);

}  // namespace forms
