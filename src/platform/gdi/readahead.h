#pragma once
// Pictures decoded ahead of their showing on a worker thread, so that a step through a folder
// finds the next picture ready. A picture read ahead is used only while its file is the one
// that was read (the same file, size and times); anything else is read at the showing, as
// LoadPicture reads it, with its errors. Only the platform loader's raster formats are read
// ahead: metafiles and plug-in pictures are read where they are shown.
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/gdi/picture.h"

namespace gdi {

class PictureReadAhead {
 public:
  PictureReadAhead();
  ~PictureReadAhead();  // waits for the decode under way
  PictureReadAhead(const PictureReadAhead&) = delete;
  PictureReadAhead& operator=(const PictureReadAhead&) = delete;

  // LoadPicture, taking the picture read ahead when the file is unchanged since it was read,
  // and waiting for it when it is being decoded. While a read-ahead is wanted, the picture
  // loaded is kept as well, for a step back.
  Picture load(const QString& drivePath);
  // Decodes these files in this order on the worker thread and keeps them with the picture
  // loaded last; every other picture kept is dropped. An empty list drops them all.
  void readAhead(const QStringList& drivePaths);
  // Whether the worker has nothing left to do (for tests).
  bool idle() const;
  // How many pictures are kept (for tests).
  int kept() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace gdi
