#pragma once
// The metafile player's device-context state, object table and record handlers. Internal to
// the player's sources.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QTransform>
#include <cmath>
#include <optional>
#include <variant>
#include <vector>

#include "platform/gdi/wmf_player.h"

namespace gdi::wmf {

struct PenObj {
  int style = 0;  // line style, end cap and join bits
  int width = 0;  // logical units; 0 is one pixel
  QColor colour = Qt::black;
};

struct BrushObj {
  int style = 0;  // solid, null, hatched, pattern
  QColor colour = Qt::white;
  int hatch = 0;
  QImage pattern;
};

struct FontObj {
  int height = 0;  // logical units; negative: character height, positive: cell height
  int width = 0;
  int escapement = 0;  // tenths of a degree
  int weight = 0;
  bool italic = false, underline = false, strikeOut = false;
  int charset = 0;
  int pitchAndFamily = 0;
  QString face;
};

// Palettes, regions and old-style bitmaps: they take a slot but draw nothing.
struct OtherObj {};

using Object = std::variant<std::monostate, PenObj, BrushObj, FontObj, OtherObj>;

// Objects go into the lowest free slot, as the record indices expect. The table grows as
// objects are made, up to the 16-bit index range, whatever the header claims.
class ObjectTable {
 public:
  void add(Object object);
  const Object* get(int index) const;
  void remove(int index);

 private:
  std::vector<Object> slots_;
  size_t lowestFree_ = 0;
};

enum MapMode {
  mmText = 1,
  mmLoMetric,
  mmHiMetric,
  mmLoEnglish,
  mmHiEnglish,
  mmTwips,
  mmIsotropic,
  mmAnisotropic
};

struct DcState {
  PenObj pen;
  BrushObj brush;
  FontObj font;
  int mapMode = mmAnisotropic;
  QPoint windowOrg, viewportOrg;
  QSize windowExt{1, 1}, viewportExt{1, 1};
  QColor bkColour = Qt::white;
  int bkMode = 2;  // opaque
  QColor textColour = Qt::black;
  int textAlign = 0;
  int polyFillMode = 1;  // alternate
  int rop2 = 13;         // copy pen
  int stretchMode = 1;
  QPoint position;              // the current position, logical
  std::optional<QRegion> clip;  // target coordinates; none: unclipped
};

struct ResolvedFont {
  QFont font;
  double scale = 1;   // of the drawn glyphs over the font's pixel size
  double xScale = 1;  // horizontal stretch for a font with a width
  bool visible = false;
};

class Player {
 public:
  Player(const Document& doc, const Layout& layout, QPainter& painter, const QRectF& target,
         bool clipToTarget);
  ~Player();
  // Plays the records; those left when the time is up are not drawn.
  void run(int maxMilliseconds);

 private:
  using Handler = void (Player::*)(const Params&);
  static Handler handlerFor(uint16_t function);

  // Mapping (wmf_player.cpp)
  const QTransform& map();
  QPointF pt(int x, int y) { return map().map(QPointF(x, y)); }
  QRectF rect(int left, int top, int right, int bottom);
  double scaleX() { return std::abs(map().m11()); }
  double scaleY() { return std::abs(map().m22()); }
  void mappingChanged() { mapValid_ = false; }
  bool fixedMode() const { return dc_.mapMode != mmIsotropic && dc_.mapMode != mmAnisotropic; }
  void setWindowOrg(const Params& p);
  void setWindowExt(const Params& p);
  void setViewportOrg(const Params& p);
  void setViewportExt(const Params& p);
  void offsetWindowOrg(const Params& p);
  void offsetViewportOrg(const Params& p);
  void scaleWindowExt(const Params& p);
  void scaleViewportExt(const Params& p);
  void setMapMode(const Params& p);

  // Modes, colours, saved states and clipping (wmf_state.cpp)
  void setBkColour(const Params& p);
  void setBkMode(const Params& p);
  void setTextColour(const Params& p);
  void setTextAlign(const Params& p);
  void setPolyFillMode(const Params& p);
  void setRop2(const Params& p);
  void setStretchMode(const Params& p);
  void saveDC(const Params& p);
  void restoreDC(const Params& p);
  void intersectClipRect(const Params& p);
  void excludeClipRect(const Params& p);
  void offsetClipRgn(const Params& p);
  void selectClipRegion(const Params& p);
  void applyClip();

  // Objects (wmf_objects.cpp)
  void createPen(const Params& p);
  void createBrush(const Params& p);
  void createPatternBrush(const Params& p);
  void createDibPatternBrush(const Params& p);
  void createFont(const Params& p);
  void createOther(const Params& p);
  void selectObject(const Params& p);
  void deleteObject(const Params& p);
  QPen qtPen();
  QBrush qtBrush();

  // Lines and shapes (wmf_shapes.cpp)
  void moveTo(const Params& p);
  void lineTo(const Params& p);
  void polyline(const Params& p);
  void polygon(const Params& p);
  void polyPolygon(const Params& p);
  void rectangle(const Params& p);
  void roundRect(const Params& p);
  void ellipse(const Params& p);
  void arc(const Params& p);
  void pie(const Params& p);
  void chord(const Params& p);
  void setPixel(const Params& p);
  void arcShape(const Params& p, int kind);
  bool preparePen();
  bool prepareBrush();
  void drawShape(const QPainterPath& path);
  void setRop(int rop2);

  // Text (wmf_text.cpp)
  void textOut(const Params& p);
  void extTextOut(const Params& p);
  void drawText(QPoint at, const QByteArray& bytes, const std::vector<int>& dx, const QRectF* box,
                int options);
  const ResolvedFont& font();

  // Bitmaps (wmf_bitmaps.cpp)
  void dibBitBlt(const Params& p);
  void dibStretchBlt(const Params& p);
  void stretchDib(const Params& p);
  void patBlt(const Params& p);
  void blit(const QImage& image, QRect source, const QRectF& dest, uint32_t rop);
  void fillByRop(const QRectF& dest, uint32_t rop);

  const Document& doc_;
  const Layout& layout_;
  QPainter& p_;
  QTransform toTarget_;
  bool rasterOps_ = false;
  double maxPenWidth_ = 0;
  std::optional<QRegion> initialClip_;
  DcState dc_;
  std::vector<DcState> saved_;
  ObjectTable objects_;
  qint64 patternBytes_ = 0;  // of the pattern brushes made so far
  QTransform map_;
  bool mapValid_ = false;
  ResolvedFont font_;
  bool fontValid_ = false;
};

// Colours are stored red, green, blue, then a flag byte.
inline QColor colourRef(uint32_t v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }

// Geometry farther out than this from the target is not drawn: no real picture reaches it,
// and the rasteriser's fixed-point arithmetic does not either.
constexpr double kCoordLimit = 1 << 22;
bool withinLimits(const QRectF& bounds);

}  // namespace gdi::wmf
