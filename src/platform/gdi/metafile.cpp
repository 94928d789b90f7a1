#include "platform/gdi/metafile.h"

#include "platform/gdi/wmf_player.h"

namespace gdi {

namespace {

class MetafileContent : public PictureContent {
 public:
  MetafileContent(wmf::Document doc, wmf::Layout layout) : doc_(std::move(doc)), layout_(layout) {}
  QSize pixelSize() const override { return layout_.pixelSize; }
  void paint(QPainter& painter, const QRectF& target) const override {
    wmf::play(doc_, layout_, painter, target);
  }

 private:
  wmf::Document doc_;
  wmf::Layout layout_;
};

}  // namespace

Picture metafilePicture(const QByteArray& bytes) {
  auto doc = wmf::parse(bytes);
  if (!doc) return Picture();
  const auto layout = wmf::layoutOf(*doc);
  if (!layout) return Picture();
  return Picture(std::make_shared<MetafileContent>(std::move(*doc), *layout), picMetafile);
}

}  // namespace gdi
