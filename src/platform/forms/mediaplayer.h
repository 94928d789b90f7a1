#pragma once
// The multimedia control's view of the media player. The player lives in a module of its own
// that is loaded when a file is first opened, so a start that plays nothing does not map the
// multimedia libraries (sound server, codecs, network).
#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace forms {

// A player object; work queued for it may use it as its context and is dropped with it.
class MediaPlayer : public QObject {
 public:
  enum class Status { Other, EndOfMedia, InvalidMedia };
  ~MediaPlayer() override = default;
  // Sets the file to play, by its path for the toolkit (os::ToolkitPath).
  virtual void open(const QString& path) = 0;
  // Stops and forgets the file.
  virtual void close() = 0;
  virtual void play() = 0;
  virtual void pause() = 0;
  virtual void rewind() = 0;
  virtual bool hasVideo() const = 0;
  // The window the video is shown in, made on the first call; owned by the player.
  virtual QWidget* videoWidget() = 0;
  // Raised when the loading or playing state of the file changes.
  std::function<void(Status)> statusChanged;
  // Raised when hasVideo() changes: a file is known to hold a picture only once it has
  // loaded, which is after open() returns.
  std::function<void()> videoChanged;
};

// The module's one entry point: a new player, owned by the caller.
using CreateMediaPlayer = MediaPlayer* (*)();
inline constexpr char kCreateMediaPlayerSymbol[] = "quorCreateMediaPlayer";

}  // namespace forms
