#pragma once
// The minimum window: a small sizable window that mirrors the main window's picture
// preview, stepping through its file list, with the directory changer as its companion.
#include "platform/forms/modeless.h"
#include "platform/forms/picturebox.h"
#include "viewers/viewerform.h"

namespace quor {

class Form3;

class MiniWindow : public ViewerForm {
 public:
  MiniWindow(MainForm& main, Shared& shared);

  void Form_Load() override;
  void Form_Resize() override;
  void Form_Unload(int& cancel) override;
  void mind_Click() override;

  // Copies the main window's picture box, stretched over the whole inside, and shows it.
  void Mirror();
  // "ミニマムウィンドウ - " and the selected file.
  void writeFileCaption();
  // The directory changer while it is open, else nullptr.
  Form3* changer() const;
  // The window's inside: what is drawn on it stays drawn.
  const forms::PictureBox& surface() const { return Surface; }

  forms::ModelessSlot Form3Slot;

 protected:
  void refreshPicture() override;

 private:
  void fitToPictureProportions();
  forms::PictureBox Surface;
  bool fitting_ = false;
};

// The size (twips, of the window less its frame) in the proportions of a picture w x h,
// keeping its height (type 0) or its width (any other type); nothing for a picture without
// a size.
struct OuterSize {
  double width = 0, height = 0;
};
std::optional<OuterSize> proportionalSize(double width, double height, double w, double h,
                                          int type);

}  // namespace quor
