#include "platform/forms/mmcontrol.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoWidget>
#include <QWidget>

#include "platform/os/paths.h"

namespace forms {

MMControl::MMControl() = default;
MMControl::~MMControl() = default;

void MMControl::create(Container& parent, double left, double top, double width, double height,
                       bool visible) {
  attach(parent, new QWidget, left, top, width, height, visible);
}

void MMControl::ensurePlayer() {
  if (player_) return;
  player_ = std::make_unique<QMediaPlayer>();
  audio_ = std::make_unique<QAudioOutput>();
  player_->setAudioOutput(audio_.get());
  QObject::connect(player_.get(), &QMediaPlayer::mediaStatusChanged,
                   [this](QMediaPlayer::MediaStatus s) { onStatus(static_cast<int>(s)); });
}

void MMControl::onStatus(int status) {
  if (status == QMediaPlayer::EndOfMedia && playing_) {
    playing_ = false;
    if (video_) video_->hide();
    // Only a play that reached its end completes: a stop or a failure raises nothing, so a
    // handler that plays again on Done never restarts a stopped or broken file. Raised from
    // the event loop, not from inside the player's own signal.
    QTimer::singleShot(0, player_.get(), [this] {
      if (Notify && Done && Mode() != mciModePlay) Done(mciSuccessful);
    });
  } else if (status == QMediaPlayer::InvalidMedia) {
    error_ = 263;  // the device cannot play the file
    playing_ = false;
  }
}

void MMControl::open() {
  ensurePlayer();
  error_ = 0;
  QString host;
  try {
    host = os::toHostPath(fileName_);
  } catch (...) {
    error_ = 275;  // file not found
    return;
  }
  player_->setSource(QUrl::fromLocalFile(host));
  opened_ = true;
}

void MMControl::close() {
  if (!player_) return;
  playing_ = false;
  player_->stop();
  player_->setSource(QUrl());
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
    if (player_->hasVideo()) {
      // A video plays in a window of its own.
      if (!video_) {
        video_ = std::make_unique<QVideoWidget>();
        video_->setWindowTitle(fileName_.mid(fileName_.lastIndexOf(u'\\') + 1));
        video_->resize(640, 480);
      }
      player_->setVideoOutput(video_.get());
      video_->show();
    }
    playing_ = true;
    player_->play();
  } else if (c == u"stop") {
    if (player_ && playing_) {
      playing_ = false;
      player_->pause();
      player_->setPosition(0);
    }
  } else if (c == u"prev") {
    if (player_) player_->setPosition(0);
  }
}

int MMControl::Mode() const {
  if (!opened_) return mciModeNotOpen;
  return playing_ ? mciModePlay : mciModeStop;
}

}  // namespace forms
