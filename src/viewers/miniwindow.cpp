#include "viewers/miniwindow.h"

#include "platform/gdi/stretchblt.h"
#include "viewers/form3.h"

namespace quor {

std::optional<OuterSize> proportionalSize(double width, double height, double w, double h,
                                          int type) {
  // Before any picture was shown the picture box is 0 x 0: the size stays as the user set it.
  if (type == 0) {
    if (!(h > 0)) return std::nullopt;
    return OuterSize{w * (height / h), height};
  }
  if (!(w > 0)) return std::nullopt;
  return OuterSize{width, h * (width / w)};
}

MiniWindow::MiniWindow(MainForm& main, Shared& shared) : ViewerForm(main, shared) {
  setCaption(QStringLiteral("ミニマムウィンドウ"));
  setBorderStyle(forms::bsSizableToolWindow);
  createViewerCommands(true);
  Surface.create(*this, 0, 0, 0, 0);
  Surface.setBorderStyle(0);
  Surface.setScaleMode(forms::vbPixels);
  Surface.setBackColor(Qt::white);
  Surface.MouseUp = [this](int b, int, double, double) { mouseUp(b); };
  setDesignClientSize(2235, 1560);
  Surface.Move(0, 0, ScaleWidth(), ScaleHeight());
}

void MiniWindow::Form_Load() {
  const QRectF screen = main.screenRect();
  auto toBottomLeft = [this, screen] {
    Move(screen.left(), screen.top() + screen.height() - Height(), Width(), Height());
  };
  toBottomLeft();
  Show();
  toBottomLeft();  // the window system may add its frame at once
  // A window manager puts its frame around the window only after it shows: the outer height
  // grows then, and the window is placed at the bottom again.
  FrameChanged = toBottomLeft;
  Mirror();
  loadViewerSettings();
  LONB();
  if (loaded()) writeFileCaption();
}

void MiniWindow::Mirror() {
  // Pixel sizes of both insides; the main window's box is drawn straight from its picture.
  const QWidget* inside = Surface.widget();
  const QWidget* source = main.MP.widget();
  Surface.StretchBltFrom(0, 0, inside->width(), inside->height(), main.MP, 0, 0, source->width(),
                         source->height(), gdi::SRCCOPY);
}

void MiniWindow::writeFileCaption() {
  setCaption(QStringLiteral("ミニマムウィンドウ - ") + shared.SelFile);
}

void MiniWindow::refreshPicture() {
  Mirror();
  writeFileCaption();
}

void MiniWindow::Form_Resize() {
  // The drawing surface always covers the inside; what it holds stays at the top left.
  Surface.Move(0, 0, ScaleWidth(), ScaleHeight());
  if (!shared.MinWindowSize || fitting_) return;
  // The proportions are those of the window less the manager's frame: the mirror, stretched
  // over the inside, shows the picture undistorted whatever frame is drawn around it.
  const auto size = proportionalSize(FramelessWidth(), FramelessHeight(), main.MP.Width(),
                                     main.MP.Height(), shared.MinWindowSizeType);
  if (size) {
    // Setting the size raises this handler again; that pass would compute the same size,
    // and a window system that rounds differently must not make the two passes alternate.
    fitting_ = true;
    if (shared.MinWindowSizeType == 0)
      setWidth(size->width + Width() - FramelessWidth());
    else
      setHeight(size->height + Height() - FramelessHeight());
    fitting_ = false;
    Surface.Move(0, 0, ScaleWidth(), ScaleHeight());
  }
  Mirror();
}

Form3* MiniWindow::changer() const { return Form3Slot.get<Form3>(); }

void MiniWindow::mind_Click() {
  Form3& changer =
      Form3Slot.open<Form3>([this] { return std::make_unique<Form3>(main, shared, *this); });
  changer.Show(forms::vbModeless);
}

void MiniWindow::Form_Unload(int& cancel) {
  ViewerForm::Form_Unload(cancel);
  if (Form3* c = changer()) c->Unload();
  // The main window comes back, unless it lives in the task tray.
  if (!shared.TaskStart) main.Show();
}

}  // namespace quor
