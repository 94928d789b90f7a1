#pragma once
// The multimedia control: the command set the program sends ("open", "close", "play",
// "stop"), the file name, and the Done event when a play ends, over the media module's player.
#include <QString>
#include <functional>
#include <memory>

#include "platform/forms/control.h"
#include "platform/forms/mediaplayer.h"

namespace os {
class ToolkitPath;
}

namespace forms {

enum MciNotify : int { mciSuccessful = 1, mciSuperseded = 2, mciAborted = 4, mciFailure = 8 };
enum MciMode : int {
  mciModeNotOpen = 524,
  mciModeStop = 525,
  mciModePlay = 526,
  mciModeOpen = 529
};

class MMControl : public Control {
 public:
  MMControl();
  ~MMControl() override;
  void create(Container& parent, double left, double top, double width, double height,
              bool visible = true);
  QString FileName() const { return fileName_; }
  void setFileName(const QString& name) { fileName_ = name; }
  bool Notify = false;
  // Runs an MCI command. Unknown commands are ignored.
  void setCommand(const QString& command);
  int Mode() const;
  // 0 when the last command worked, else a failure number.
  int Error() const { return error_; }
  bool hasVideo() const;
  // With Notify on: raised once when a play reaches the end of the file (mciSuccessful),
  // never for a stop, a close or a file that cannot be played.
  std::function<void(int notifyCode)> Done;

 private:
  void open();
  void close();
  // False when the media module cannot be loaded.
  bool ensurePlayer();
  void onStatus(MediaPlayer::Status status);
  // Shows the video window when the open file is known to hold a picture.
  void showVideo();
  std::unique_ptr<MediaPlayer> player_;
  std::unique_ptr<os::ToolkitPath> file_;  // the open file's path for the player
  QWidget* video_ = nullptr;               // owned by the player
  QString fileName_;
  bool opened_ = false;
  bool playing_ = false;
  int error_ = 0;
};

}  // namespace forms
