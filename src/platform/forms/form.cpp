/*
 * Backs a form with a FormWindow that holds a client widget and, on demand, a menu bar, and runs
 * the form's life from Load through Show and Hide to Unload. Callers give sizes in twips with the
 * frame included, while the window is resized in pixels without it. A size asked for before the
 * frame is known is therefore kept and applied again later. raiseResize compares the inside size
 * with the last one seen, so that Form_Resize runs only for a real change.
 */
#include "platform/forms/form.h"
#include "platform/forms/trayicon.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QCursor>
#include <QEventLoop>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <cmath>

#include "platform/forms/application.h"
#include "platform/forms/formwindow.h"
#include "platform/forms/keys.h"
#include "platform/forms/menu.h"
#include "platform/forms/screen.h"
#include "platform/forms/simplecontrols.h"
#include "platform/lang/error.h"
#include "platform/os/memadvice.h"

namespace forms {

namespace {
// The static inside the function is built on first use, so a hook can be set at any time, even
// while other statics are still being initialized.
ModalHook& modalHook() {
  static ModalHook hook;
  return hook;
}
}  // namespace

void setModalHook(ModalHook hook) { modalHook() = std::move(hook); }

Form::Form() : window_(std::make_unique<FormWindow>(this)) {
  installPaintThrottle();
  auto* layout = new QVBoxLayout(window_.get());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The layout and the client are children of the window and are deleted with it; client_ owns
  // nothing.
  client_ = new QWidget(window_.get());
  client_->setObjectName(QStringLiteral("client"));
  layout->addWidget(client_, 1);
  window_->hide();
}

Form::~Form() = default;

QWidget* Form::containerWidget() { return client_; }
QWidget* Form::window() const { return window_.get(); }

// The bar is made on first request, so menuBar_ stays null on a form without menus and the size
// code tests for that. It is kept out of the desktop's global menu because its height is counted
// as part of the window.
QMenuBar* Form::menuBar() {
  if (!menuBar_) {
    menuBar_ = new QMenuBar(window_.get());
    menuBar_->setNativeMenuBar(false);
    static_cast<QVBoxLayout*>(window_->layout())->setMenuBar(menuBar_);
  }
  return menuBar_;
}

void Form::updateMenuBar() {
  if (!menuBar_) return;
  bool anyShown = false;
  // The bar is shown only while at least one of its actions is visible. The test uses isHidden
  // because isVisible is also false for a bar whose window is not shown yet.
  for (const QAction* a : menuBar_->actions()) anyShown = anyShown || a->isVisible();
  if (anyShown == !menuBar_->isHidden()) return;
  menuBar_->setVisible(anyShown);
  // The layout runs now so that raiseResize measures the client at its new height.
  if (window_->layout()) window_->layout()->activate();
  raiseResize();
}

void Form::setOLEDropMode(int mode) {
  // A mode other than manual counts as none.
  oleDropMode_ = mode == vbOLEDropManual ? vbOLEDropManual : vbOLEDropNone;
  if (oleDropMode_ == vbOLEDropNone) {
    detail::removeDropTarget(client_);
    return;
  }
  detail::installDropTarget(
      client_,
      [this](const QPoint& at) {
        // The form's own surface, and the labels on it: a label has no window of its own.
        const QWidget* child = client_->childAt(at);
        return child == nullptr ||
               (qobject_cast<const QLabel*>(child) && child->parentWidget() == client_);
      },
      [this](const DropData& data, int button, int shift, const QPointF& at) {
        // The effect starts as a copy, and what the handler makes of it is not read back: the drop
        // has already been answered by then.
        int effect = vbDropEffectCopy;
        if (OLEDragDrop)
          OLEDragDrop(data, effect, button, shift, at.x() * Screen::TwipsPerPixelX(),
                      at.y() * Screen::TwipsPerPixelY());
      });
}

void Form::Load() {
  if (loaded_) return;
  // Set before the handler runs, so a Form_Load that calls Show or Load does not start loading
  // again.
  loaded_ = true;
  shownSinceLoad_ = false;
  Form_Load();
}

namespace {

// The first paint of a window fills its whole backing store, taking the store's pages one fault
// at a time; a large window spends milliseconds on that alone. The store is made at the size
// the window shows at and its pages are faulted in at once, while the window is being shown.
std::thread prefaultBackingStore(QWidget& window) {
  window.winId();  // the backing store comes with the native window
  QBackingStore* store = window.backingStore();
  if (!store) return {};
  store->resize(window.size());
  QPaintDevice* device = store->paintDevice();
  // Only a store painted through a QImage has memory that can be reached here; for another kind
  // the empty thread tells Show that there is nothing to join.
  if (!device || device->devType() != QInternal::Image) return {};
  auto* image = static_cast<QImage*>(device);
  return os::populateAhead(image->bits(), static_cast<std::size_t>(image->sizeInBytes()));
}

}  // namespace

void Form::Show(int modal) {
  Load();
  if (!loaded_) return;  // Form_Load unloaded it
  const bool wasVisible = window_->isVisible();
  // Qt takes up a window's modality when it is shown, so this has to come before show().
  if (modal == vbModal) window_->setWindowModality(Qt::ApplicationModal);
  std::thread faultingIn = wasVisible ? std::thread() : prefaultBackingStore(*window_);
  window_->show();
  window_->raise();
  window_->activateWindow();
  if (!wasVisible) {
    // A form's first showing lays it out even at the size it already had: what its load
    // handler placed is only a first place.
    if (!shownSinceLoad_) lastScaleW_ = lastScaleH_ = -1;
    shownSinceLoad_ = true;
    // The asked size is corrected before the resize is raised. If the correction has already
    // raised Form_Resize, the next call finds the same size and does nothing. Activation comes
    // last, so that Form_Activate meets a form that is laid out.
    fitAskedSizeToFrame();
    raiseResize();
    onActivated();
  }
  // A std::thread that is destroyed while joinable ends the program, so the join stands ahead of
  // the return for modeless forms.
  if (faultingIn.joinable()) faultingIn.join();
  if (modal != vbModal) return;
  // A hook takes the place of the event loop; once it returns, the form is hidden if it is still
  // visible, just as the end of a modal showing leaves it.
  if (modalHook()) {
    modalHook()(*this);
    if (window_->isVisible()) Hide();
    return;
  }
  QEventLoop loop;
  // The loop lives on this stack frame, so the pointer is set only while it runs. Hide, and Unload
  // through it, quits the loop and lets Show return.
  modalLoop_ = &loop;
  loop.exec(QEventLoop::DialogExec);
  modalLoop_ = nullptr;
}

void Form::Hide() {
  window_->hide();
  // Clearing the flag lets the next showing raise Form_Activate again, and dropping the modality
  // keeps a later modeless Show from blocking other windows.
  active_ = false;
  window_->setWindowModality(Qt::NonModal);
  if (modalLoop_) modalLoop_->quit();
}

// Gives true when the form is unloaded or already on its way, so a handler that calls Unload again
// changes nothing. A nonzero cancel from Form_QueryUnload skips Form_Unload; from either handler
// it leaves the form loaded and gives false.
bool Form::Unload(int mode) {
  if (!loaded_ || unloading_) return true;
  unloading_ = true;
  int cancel = 0;
  Form_QueryUnload(cancel, mode);
  if (cancel == 0) Form_Unload(cancel);
  unloading_ = false;
  if (cancel != 0) return false;
  // Cleared before Hide, so events caused by the hiding raise neither Form_Resize nor
  // Form_Activate.
  loaded_ = false;
  Hide();
  // A copy: the owner may drop the handler while it runs.
  if (const auto unloaded = Unloaded) unloaded();
  return true;
}

bool Form::Visible() const { return window_->isVisible(); }
void Form::setVisible(bool v) {
  if (v)
    Show();
  else
    Hide();
}

void Form::setCaption(const QString& text) {
  caption_ = text;
  window_->setWindowTitle(text);
}

// Zero until the window system has given the window a frame; a negative difference counts as no
// frame.
double Form::frameExtraX() const {
  const int extra = window_->frameGeometry().width() - window_->geometry().width();
  return std::max(0, extra) * Screen::TwipsPerPixelX();
}

double Form::frameExtraY() const {
  const int extra = window_->frameGeometry().height() - window_->geometry().height();
  return std::max(0, extra) * Screen::TwipsPerPixelY();
}

double Form::Left() const { return window_->frameGeometry().x() * Screen::TwipsPerPixelX(); }
double Form::Top() const { return window_->frameGeometry().y() * Screen::TwipsPerPixelY(); }
// At 15 twips a pixel, a window 400 pixels wide inside 8 pixels of frame is 6000 + 120 = 6120
// twips wide.
double Form::Width() const { return FramelessWidth() + frameExtraX(); }
double Form::Height() const { return FramelessHeight() + frameExtraY(); }

double Form::FramelessWidth() const { return window_->width() * Screen::TwipsPerPixelX(); }
double Form::FramelessHeight() const { return window_->height() * Screen::TwipsPerPixelY(); }

double Form::ScaleWidth() const { return client_->width() * Screen::TwipsPerPixelX(); }
double Form::ScaleHeight() const {
  // Before the first show the layout has not placed the client: derive it from the window.
  int menu = (menuBar_ && !menuBar_->isHidden()) ? menuBar_->sizeHint().height() : 0;
  if (window_->isVisible()) return client_->height() * Screen::TwipsPerPixelY();
  return std::max(0, window_->height() - menu) * Screen::TwipsPerPixelY();
}

void Form::applyOuterSize(double width, double height) {
  const int w = std::max(1, twipsToPixelsX(width - frameExtraX()));
  const int h = std::max(1, twipsToPixelsY(height - frameExtraY()));
  if (w == window_->width() && h == window_->height()) return;
  // Only a hidden window with no known frame keeps the request for later; in the other cases the
  // frame has been taken into account or the window is already on screen.
  if (window_->isVisible() || frameExtraX() > 0 || frameExtraY() > 0)
    askedWithoutFrame_.reset();
  else
    askedWithoutFrame_ = QSizeF(width, height);
  resizeWindow(w, h);
  if (!window_->isVisible()) {
    // A hidden window lays out only when shown; place the client now so the inside size is
    // right for the resize handler.
    int menu = (menuBar_ && !menuBar_->isHidden()) ? menuBar_->sizeHint().height() : 0;
    client_->setGeometry(0, menu, w, std::max(0, h - menu));
  } else if (window_->layout()) {
    // Gives the client its new size before raiseResize reads it.
    window_->layout()->activate();
  }
  raiseResize();
}

template <typename F>
void Form::inNormalState(F&& change) {
  // Only the minimized and maximized bits are taken off and put back; full screen is left as it
  // is.
  const Qt::WindowStates kept =
      window_->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized);
  if (!kept) {
    change();
    return;
  }
  // The toolkit drops the state of a window that is moved; the change goes to the normal
  // rectangle instead, the one the window comes back to.
  window_->setWindowState(window_->windowState() & ~kept);
  change();
  window_->setWindowState(window_->windowState() | kept);
}

void Form::setLeft(double v) {
  // The coordinate that stays is read inside the change, after the state has been dropped.
  inNormalState([&] { window_->move(twipsToPixelsX(v), window_->frameGeometry().y()); });
}
void Form::setTop(double v) {
  inNormalState([&] { window_->move(window_->frameGeometry().x(), twipsToPixelsY(v)); });
}
void Form::setWidth(double v) {
  inNormalState([&] { applyOuterSize(v, Height()); });
}
void Form::setHeight(double v) {
  inNormalState([&] { applyOuterSize(Width(), v); });
}

void Form::Move(double left, double top, double width, double height) {
  inNormalState([&] {
    window_->move(twipsToPixelsX(left), twipsToPixelsY(top));
    applyOuterSize(width, height);
  });
}

// Takes the inside size, so the menu bar's height is added to the window. At 15 twips a pixel and
// with a 20 pixel bar, 6000 x 4500 twips gives a window of 400 x 320 and a client of 400 x 300
// below the bar. Form_Resize is not raised here.
void Form::setDesignClientSize(double width, double height) {
  int menu = (menuBar_ && !menuBar_->isHidden()) ? menuBar_->sizeHint().height() : 0;
  const int w = twipsToPixelsX(width), h = twipsToPixelsY(height) + menu;
  resizeWindow(w, h);
  client_->setGeometry(0, menu, w, h - menu);
}

int Form::WindowState() const {
  const Qt::WindowStates s = window_->windowState();
  // Minimized is tested first because Qt can hold both bits, as for a maximized window that was
  // then minimized. A window that waits in place of the tray is not reported as minimized.
  if ((s & Qt::WindowMinimized) && !waitsInPlaceOfTray(window_.get())) return vbMinimized;
  if (s & Qt::WindowMaximized) return vbMaximized;
  return vbNormal;
}

void Form::setWindowState(int state) {
  if (state < vbNormal || state > vbMaximized) throw lang::Error(lang::errInvalidProperty);
  Qt::WindowStates s = window_->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
  if (state == vbMinimized) s |= Qt::WindowMinimized;
  if (state == vbMaximized) s |= Qt::WindowMaximized;
  window_->setWindowState(s);
  raiseResize();
}

void Form::setBackColor(const QColor& c) {
  backColor_ = c;
  QPalette pal = client_->palette();
  pal.setColor(QPalette::Window, c);
  client_->setPalette(pal);
  // Without this a child widget does not fill itself with its palette's window color.
  client_->setAutoFillBackground(true);
}

void Form::setMousePointer(int pointer) {
  mousePointer_ = pointer;
  if (pointer == vbDefault)
    window_->unsetCursor();
  else
    window_->setCursor(static_cast<Qt::CursorShape>(qtCursorShape(pointer)));
}

void Form::setIcon(const QIcon& icon) { window_->setWindowIcon(icon); }
QIcon Form::Icon() const { return window_->windowIcon(); }

namespace {

// Only the look of the frame comes from these flags. A fixed size is the work of holdSize, which
// is why bsFixedSingle can share the plain window of the default case.
Qt::WindowFlags flagsOfStyle(int style) {
  switch (style) {
    case bsNone: return Qt::Window | Qt::FramelessWindowHint;
    case bsFixedToolWindow:
    case bsSizableToolWindow:
      // A tool window: the small caption bar with the close box only.
      return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    case bsFixedDialog:
      return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    default: return Qt::Window;
  }
}

}  // namespace

void Form::setFont(const QString& family, double pointSize) {
  QFont font(family);
  font.setPointSizeF(pointSize);
  window_->setFont(font);
}

void Form::setBorderStyle(int style) {
  if (style < bsNone || style > bsSizableToolWindow) throw lang::Error(lang::errInvalidProperty);
  borderStyle_ = style;
  if (fullScreen_) return;  // applied when the window leaves full screen
  const bool shown = window_->isVisible();
  window_->setWindowFlags(flagsOfStyle(style));
  holdSize();
  if (shown) window_->show();  // changing the flags hides a window
}

void Form::resizeWindow(int width, int height) {
  // The limits of a held size would clamp the resize, so they are lifted first and then set again
  // at the new size.
  holdSize(false);
  window_->resize(width, height);
  holdSize();
}

// Holding pins the minimum and maximum to the current size. sizeHeld_ records that the limits were
// set here, so they are cleared only in that case.
void Form::holdSize(bool hold) {
  const bool fixed = hold && !fullScreen_ &&
                     (borderStyle_ == bsFixedSingle || borderStyle_ == bsFixedDialog ||
                      borderStyle_ == bsFixedToolWindow);
  if (fixed) {
    window_->setFixedSize(window_->size());
  } else if (sizeHeld_) {
    window_->setMinimumSize(0, 0);
    window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
  sizeHeld_ = fixed;
}

namespace {
QScreen* screenOf(const QWidget* w) {
  QScreen* s = w ? w->screen() : nullptr;
  return s ? s : QGuiApplication::primaryScreen();
}
}  // namespace

QRectF Form::screenRect() const {
  const QScreen* s = screenOf(window_.get());
  const QRect r = s ? s->geometry() : QRect(0, 0, 1024, 768);
  return QRectF(r.x() * Screen::TwipsPerPixelX(), r.y() * Screen::TwipsPerPixelY(),
                r.width() * Screen::TwipsPerPixelX(), r.height() * Screen::TwipsPerPixelY());
}

void Form::setFullScreen(bool on, const Form* reference) {
  const bool shown = window_->isVisible();
  // Set first because holdSize reads it: going to full screen releases a fixed border's size so
  // the window can grow, and coming back holds it again.
  fullScreen_ = on;
  if (!on) {
    window_->setWindowState(window_->windowState() & ~Qt::WindowFullScreen);
    window_->setWindowFlags(flagsOfStyle(borderStyle_));
    holdSize();
    if (shown) window_->show();
    raiseResize();
    return;
  }
  holdSize();
  QScreen* screen = screenOf(reference ? reference->window_.get() : nullptr);
  if (!reference) screen = QGuiApplication::primaryScreen();
  window_->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  if (screen) {
    if (window_->windowHandle()) window_->windowHandle()->setScreen(screen);
    // Without a window manager the state alone places nothing: set the rectangle too.
    window_->setGeometry(screen->geometry());
  }
  window_->setWindowState(window_->windowState() | Qt::WindowFullScreen);
  if (shown) window_->show();
  raiseResize();
}

void Form::setPaintSuspended(bool suspended) { window_->setUpdatesEnabled(!suspended); }
bool Form::paintSuspended() const { return !window_->updatesEnabled(); }

void Form::PopupMenu(Menu& menu) {
  if (QMenu* m = menu.qmenu()) m->exec(QCursor::pos());
}

void Form::SetFocus() {
  window_->activateWindow();
  window_->setFocus();
}

void Form::raiseResize() {
  const double w = ScaleWidth(), h = ScaleHeight();
  if (w == lastScaleW_ && h == lastScaleH_) return;
  // The size is stored before the handler runs, so a handler that resizes the form re-enters with
  // the new size, and the calls end once the size stops changing. A form that is not loaded still
  // records its size.
  lastScaleW_ = w;
  lastScaleH_ = h;
  if (loaded_) Form_Resize();
}

void Form::onActivated() {
  if (!loaded_ || active_) return;
  active_ = true;
  Form_Activate();
}

// A form asked to be 6120 twips wide at 15 twips a pixel is first made 408 pixels wide; when a
// frame of 8 pixels appears, it becomes 400. The request is copied and cleared first because
// applyOuterSize changes that same member.
void Form::fitAskedSizeToFrame() {
  if (!askedWithoutFrame_ || (frameExtraX() <= 0 && frameExtraY() <= 0)) return;
  const QSizeF asked = *askedWithoutFrame_;
  askedWithoutFrame_.reset();
  applyOuterSize(asked.width(), asked.height());
}

void Form::onMoved() {
  const QSize extra(window_->frameGeometry().width() - window_->width(),
                    window_->frameGeometry().height() - window_->height());
  // A move that leaves the frame as it was needs nothing; only a new frame size refits the window
  // and tells the listener.
  if (extra == lastFrameExtra_) return;
  lastFrameExtra_ = extra;
  fitAskedSizeToFrame();
  if (const auto changed = FrameChanged) changed();
}

void Form::onCloseRequested(bool& accept) { accept = Unload(vbFormControlMenu); }

void Form::onMouseUp(QMouseEvent* event) {
  if (!Form_MouseUp) return;
  // Measured from the client's corner, so a menu bar above it does not count in y.
  const QPointF p = client_->mapFrom(window_.get(), event->position());
  Form_MouseUp(buttonOf(event->button()), shiftOf(event->modifiers()),
               p.x() * Screen::TwipsPerPixelX(), p.y() * Screen::TwipsPerPixelY());
}

Form* formOf(const QWidget* widget) {
  if (!widget) return nullptr;
  auto* w = qobject_cast<FormWindow*>(widget->window());
  return w ? w->form() : nullptr;
}

void Form::setDefaultButton(QWidget* button, CommandButton* owner) {
  // A null button means that the owner gives up the role, and only the present owner can do so. If
  // B has taken over from A, a late call from A leaves B in place.
  if (!button && owner != defaultOwner_) return;
  // The old owner is told before the new one is stored, so a clear it makes on the way cannot wipe
  // out the new entry.
  if (button && defaultOwner_ && defaultOwner_ != owner) defaultOwner_->setDefault(false);
  defaultButton_ = button;
  defaultOwner_ = button ? owner : nullptr;
}

// The Cancel role changes hands by the same rules as the default role.
void Form::setCancelButton(QWidget* button, CommandButton* owner) {
  if (!button && owner != cancelOwner_) return;
  if (button && cancelOwner_ && cancelOwner_ != owner) cancelOwner_->setCancel(false);
  cancelButton_ = button;
  cancelOwner_ = button ? owner : nullptr;
}

bool Form::onDialogKey(QKeyEvent* event) {
  // The Enter key of the number pad carries the keypad modifier and is let through; with Shift,
  // Ctrl or Alt the key is not a dialog key.
  if (event->modifiers() & ~Qt::KeypadModifier) return false;
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (!enter && event->key() != Qt::Key_Escape) return false;
  QWidget* target = enter ? defaultButton_.data() : cancelButton_.data();
  // Enter on a focused button presses that button.
  if (auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget()); enter && focused)
    target = focused;
  auto* button = qobject_cast<QPushButton*>(target);
  if (!button || !button->isVisible()) return false;
  // A disabled button still uses up the key without a click, while a missing or hidden one lets it
  // go on to other handling.
  if (button->isEnabled()) button->click();
  return true;
}

bool Form::onKey(QKeyEvent* event, bool press) {
  if (!KeyPreview) return false;
  int code = keyCodeOf(event->key());
  if (!code) return false;
  const int shift = shiftOf(event->modifiers());
  if (press && Form_KeyDown) Form_KeyDown(code, shift);
  if (!press && Form_KeyUp) Form_KeyUp(code, shift);
  // True, meaning the key is used up, only when a handler has set the code to 0; a key without a
  // code was turned away above.
  return code == 0;
}

}  // namespace forms
