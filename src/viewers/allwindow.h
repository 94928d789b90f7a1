#pragma once
// The full-screen viewer: the main window's current picture (with its fit mode and scroll
// bars) or its current text, on a borderless window over the whole screen.
#include <QRectF>

#include "platform/forms/image.h"
#include "platform/forms/richtextbox.h"
#include "platform/forms/simplecontrols.h"
#include "viewers/viewerform.h"

namespace quor {

class AllWindow : public ViewerForm {
 public:
  AllWindow(MainForm& main, Shared& shared);

  forms::Image Picture1;
  forms::ScrollBar YS, TS;
  forms::RichTextBox RT;

  void Form_Load() override;
  // Shown over the whole screen, the main window under it paints nothing until it closes.
  void Form_Activate() override;
  void Form_Unload(int& cancel) override;
  void TS_Change();
  void YS_Change();

  // The screen the viewer covers, in twips (the one that holds the main window).
  double screenWidth() const { return screen_.width(); }
  double screenHeight() const { return screen_.height(); }

  // The fit modes, with w x h the picture's size (twips).
  void fitStretch();
  void fitKeepRatio(double w, double h);
  void fitNaturalSize();

 protected:
  bool textMode() const override { return RT.Visible(); }
  void refreshPicture() override;
  void refreshText() override;

 private:
  void createControls();
  void wireEvents();
  // Enables a bar when the picture's extent is strictly larger than the room beside the
  // other bar; its maximum is the excess, limited to 16 bits.
  static void setBar(forms::ScrollBar& bar, double picture, double room);
  // Whether the main window lies wholly on the screen this window covers.
  bool coversMainWindow() const;
  QRectF screen_;
  bool mainSuspended_ = false;
};

// The left edge, width and height (twips) of a picture w x h fitted into W x H keeping its
// proportions: at the top edge, centred sideways. A picture without a size gives nothing.
struct KeepRatioRect {
  double left = 0, width = 0, height = 0;
};
std::optional<KeepRatioRect> keepRatioRect(double W, double H, double w, double h);

}  // namespace quor
