// The media module: the only code that links the multimedia libraries.
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoWidget>
#include <memory>

#include "platform/forms/mediaplayer.h"

namespace {

// Only the end of a file and an unusable file keep a status of their own; loading, buffering and
// the rest arrive as Other.
forms::MediaPlayer::Status toStatus(QMediaPlayer::MediaStatus s) {
  switch (s) {
    case QMediaPlayer::EndOfMedia: return forms::MediaPlayer::Status::EndOfMedia;
    case QMediaPlayer::InvalidMedia: return forms::MediaPlayer::Status::InvalidMedia;
    default: return forms::MediaPlayer::Status::Other;
  }
}

// Relays the player's signals to the statusChanged and videoChanged callbacks. Either may be
// unset, so each is tested before the call.
class QtPlayer : public forms::MediaPlayer {
 public:
  QtPlayer() {
    player_.setAudioOutput(&audio_);
    QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, this,
                     [this](QMediaPlayer::MediaStatus s) {
                       if (statusChanged) statusChanged(toStatus(s));
                     });
    // The signal's flag is dropped, so a receiver that needs it asks hasVideo().
    QObject::connect(&player_, &QMediaPlayer::hasVideoChanged, this, [this](bool) {
      if (videoChanged) videoChanged();
    });
  }
  // Nothing is reported while the player is being taken down.
  ~QtPlayer() override { QObject::disconnect(&player_, nullptr, this, nullptr); }

  void open(const QString& path) override { player_.setSource(QUrl::fromLocalFile(path)); }
  void close() override {
    player_.stop();
    // The empty source makes the player let go of the file, which stop() alone does not.
    player_.setSource(QUrl());
  }
  void play() override { player_.play(); }
  void pause() override { player_.pause(); }
  void rewind() override { player_.setPosition(0); }
  bool hasVideo() const override { return player_.hasVideo(); }
  // The widget is made on the first request and the same one is returned afterwards. video_ owns
  // it; the caller only borrows it.
  QWidget* videoWidget() override {
    if (!video_) {
      video_ = std::make_unique<QVideoWidget>();
      player_.setVideoOutput(video_.get());
    }
    return video_.get();
  }

 private:
  QMediaPlayer player_;
  QAudioOutput audio_;
  std::unique_ptr<QVideoWidget> video_;
};

}  // namespace

// C linkage keeps the exported name unmangled. The caller owns the new player.
extern "C" Q_DECL_EXPORT forms::MediaPlayer* quorCreateMediaPlayer() { return new QtPlayer; }
