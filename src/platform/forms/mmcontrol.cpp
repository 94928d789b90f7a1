#include "platform/forms/mmcontrol.h"

#include <QTimer>
#include <QWidget>

#include "platform/forms/modules.h"
#include "platform/os/hostname.h"
#include "platform/os/paths.h"

namespace forms {

namespace {

constexpr int kCannotPlay = 263;  // the device cannot play the file

// The media module: beside the program, else where the build put it.
CreateMediaPlayer mediaPlayerFactory() {
  static const auto create = reinterpret_cast<CreateMediaPlayer>(resolveModuleSymbol(
      QStringLiteral("libquor_media.so"), QUOR_MEDIA_MODULE, kCreateMediaPlayerSymbol));
  return create;
}

}  // namespace

MMControl::MMControl() = default;
MMControl::~MMControl() = default;

void MMControl::create(Container& parent, double left, double top, double width, double height,
                       bool visible) {
  attach(parent, new QWidget, left, top, width, height, visible);
}

bool MMControl::ensurePlayer() {
  if (player_) return true;
  const CreateMediaPlayer create = mediaPlayerFactory();
  if (!create) return false;
  player_.reset(create());
  player_->statusChanged = [this](MediaPlayer::Status s) { onStatus(s); };
  // A play asked for right after open (autoplay, repeat) comes before the file has loaded;
  // its picture shows once the player knows there is one.
  player_->videoChanged = [this] {
    if (playing_) showVideo();
  };
  return true;
}

void MMControl::showVideo() {
  if (!player_->hasVideo()) return;
  // A video plays in a window of its own.
  if (!video_) {
    video_ = player_->videoWidget();
    video_->resize(640, 480);
  }
  video_->setWindowTitle(fileName_.mid(fileName_.lastIndexOf(u'\\') + 1));
  video_->show();
}

void MMControl::onStatus(MediaPlayer::Status status) {
  if (status == MediaPlayer::Status::EndOfMedia && playing_) {
    playing_ = false;
    if (video_) video_->hide();
    // Only a play that reached its end completes: a stop or a failure raises nothing, so a
    // handler that plays again on Done never restarts a stopped or broken file. Raised from
    // the event loop, not from inside the player's own signal.
    QTimer::singleShot(0, player_.get(), [this] {
      if (Notify && Done && Mode() != mciModePlay) Done(mciSuccessful);
    });
  } else if (status == MediaPlayer::Status::InvalidMedia) {
    error_ = kCannotPlay;
    playing_ = false;
  }
}

void MMControl::open() {
  if (!ensurePlayer()) {
    error_ = kCannotPlay;  // as for a file the player cannot play
    return;
  }
  error_ = 0;
  QString host;
  try {
    host = os::toHostPath(fileName_);
  } catch (...) {
    error_ = 275;  // file not found
    return;
  }
  file_ = std::make_unique<os::ToolkitPath>(host);
  player_->open(file_->path());
  opened_ = true;
}

void MMControl::close() {
  if (!player_) return;
  playing_ = false;
  player_->close();
  file_.reset();
  if (video_) video_->hide();
  opened_ = false;
}

bool MMControl::hasVideo() const { return player_ && player_->hasVideo(); }

void MMControl::setCommand(const QString& command) {
  const QString c = command.trimmed().toLower();
  if (c == u"open") {
    open();
  } else if (c == u"close") {
    close();
  } else if (c == u"play") {
    if (!opened_) return;
    playing_ = true;
    showVideo();
    player_->play();
  } else if (c == u"stop") {
    if (player_ && playing_) {
      playing_ = false;
      player_->pause();
      player_->rewind();
    }
  } else if (c == u"prev") {
    if (player_) player_->rewind();
  }
}

int MMControl::Mode() const {
  if (!opened_) return mciModeNotOpen;
  return playing_ ? mciModePlay : mciModeStop;
}

}  // namespace forms
