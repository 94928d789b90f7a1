#pragma once
// Picture objects: a bitmap or a metafile with its size. A default Picture is "no picture"
// (handle 0). Copies share the content, as picture objects are shared by reference.
#include <QImage>
#include <QRectF>
#include <QSize>
#include <cstdint>
#include <memory>

class QPainter;

namespace gdi {

// What a picture draws. Bitmaps and metafiles each have one.
class PictureContent {
 public:
  virtual ~PictureContent() = default;
  // Natural size in pixels.
  virtual QSize pixelSize() const = 0;
  // Draws the whole picture into the target rectangle.
  virtual void paint(QPainter& painter, const QRectF& target) const = 0;
  // The bitmap, for bitmap pictures; nullptr for metafiles.
  virtual const QImage* bitmap() const { return nullptr; }
};

enum PictureType : int { picNone = 0, picBitmap = 1, picMetafile = 2, picIcon = 3 };

class Picture {
 public:
  Picture() = default;
  Picture(std::shared_ptr<const PictureContent> content, PictureType type);
  static Picture fromImage(const QImage& image, PictureType type = picBitmap);

  bool isNull() const { return !content_; }
  // Non-zero while the picture holds something.
  intptr_t Handle() const { return reinterpret_cast<intptr_t>(content_.get()); }
  PictureType Type() const { return content_ ? type_ : picNone; }
  QSize pixelSize() const { return content_ ? content_->pixelSize() : QSize(); }
  // Size in HIMETRIC units (0.01 mm), as picture objects report it.
  double Width() const;
  double Height() const;
  void paint(QPainter& painter, const QRectF& target) const;
  const QImage* bitmap() const { return content_ ? content_->bitmap() : nullptr; }
  // The picture drawn at its natural size (bitmaps as they are).
  QImage toImage() const;

  bool operator==(const Picture& other) const { return content_ == other.content_; }

 private:
  std::shared_ptr<const PictureContent> content_;
  PictureType type_ = picNone;
};

}  // namespace gdi
