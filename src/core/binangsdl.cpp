#include "core/binangsdl.h"

#include <algorithm>
#include <cstring>

#include "core/binangsdl_hex.h"
#include "platform/forms/prompter.h"
#include "platform/lang/error.h"
#include "platform/lang/events.h"
#include "platform/lang/random.h"
#include "platform/os/codec.h"
#include "platform/os/fileinfo.h"
#include "platform/os/files.h"

namespace quor {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kNotFound = QStringLiteral("ファイルが見つかりません");
const QString kReadFailed = QStringLiteral("ファイルを読み込めませんでした");
const QString kSaveFailed = QStringLiteral("ファイルを保存できませんでした");
const QString kBadHex = QStringLiteral("ZVKﾊﾞｲﾅﾘｻｰﾊﾞｰ ｴﾗｰ");
const QString kBadHexCaption = QStringLiteral("-ｴﾗｰ");
const QString kWrongPassword = QStringLiteral("パスワードが違います");
const QString kOverwrite = QStringLiteral("同じファイル名が存在します、上書きしますか？");
const QString kOverwriteCaption = QStringLiteral("ZVKAngsDLL-");
const QString kUnusableName = QStringLiteral(
    "記録されているファイル名が使えない名前（改行文字や制御文字を含む名前、"
    "「.」「..」）のため、復号できません");

// Each stage puts two digits in front: three stages, six digits.
constexpr qsizetype kStageDigits = 6;
// Room that OpenBin leaves for the record's password and name lines in hex.
constexpr qsizetype kRoomForHeader = 64 * 1024;

struct Stage {
  int shift;
  int noise;
};

// Every stage seeds from the clock, then draws its shift and then its noise digit.
Stage drawStage() {
  lang::Randomize();
  const int shift = lang::RandomBetween(1, 14);
  const int noise = lang::RandomBetween(1, 15);
  return {shift, noise};
}

QString withTrailingBackslash(const QString& path) {
  return path.endsWith(u'\\') ? path : path + u'\\';
}

// The plain work record: password, name and content digits.
struct Record {
  QString password;
  QString name;     // the stored name's final component
  HexText content;  // the content digits, line ends removed
};

// Undoes the three stages in one pass: every record digit was raised by the sum of the
// three shifts, which is the sixth digit of the text.
std::optional<QByteArray> unscramble(HexText text) {
  if (text.size() < kStageDigits || text.size() % 2 != 0) return std::nullopt;
  if (!angshex::allDigits(text.left(kStageDigits))) return std::nullopt;
  const int total = angshex::digitValue(text[kStageDigits - 1]);
  const qsizetype n = (text.size() - kStageDigits) / 2;
  char* p = text.data();
  if (!angshex::readHex(p + kStageDigits, n, p, total)) return std::nullopt;
  text.truncate(n);
  return text;
}

// Lines end with CR LF or a lone CR.
qsizetype lineEnd(const QByteArray& r, qsizetype from) {
  const qsizetype cr = r.indexOf('\r', from);
  return cr < 0 ? r.size() : cr;
}
qsizetype nextLineStart(const QByteArray& r, qsizetype end) {
  if (end >= r.size()) return r.size();
  return end + 1 < r.size() && r[end + 1] == '\n' ? end + 2 : end + 1;
}

void removeLineEnds(QByteArray& text) {
  char* p = text.data();
  const qsizetype n = text.size();
  qsizetype out = 0;
  for (qsizetype i = 0; i < n;) {
    const void* cr = std::memchr(p + i, '\r', n - i);
    const qsizetype stop = cr ? static_cast<const char*>(cr) - p : n;
    if (out != i) std::memmove(p + out, p + i, stop - i);
    out += stop - i;
    i = nextLineStart(text, stop);
  }
  text.truncate(out);
}

// The text after the last folder separator, a leading drive ("d:") dropped.
QString finalComponent(const QString& stored) {
  QString name = stored;
  if (name.size() >= 2 && name[1] == u':' && name[0].unicode() < 128 && name[0].isLetter())
    name.remove(0, 2);
  const qsizetype cut = std::max(name.lastIndexOf(u'\\'), name.lastIndexOf(u'/'));
  return name.mid(cut + 1);
}

// A hostile file must not name the output folder itself or its parent.
bool usableName(const QString& name) {
  return name != u"." && name != u".." && nameFitsTheRecord(name);
}

std::optional<Record> readRecord(HexText text) {
  auto bytes = unscramble(std::move(text));
  if (!bytes || bytes->isEmpty()) return std::nullopt;
  QByteArray& r = *bytes;
  const qsizetype line2 = nextLineStart(r, lineEnd(r, 0));
  if (line2 >= r.size()) return std::nullopt;
  const qsizetype line2End = lineEnd(r, line2);

  // Both lines at once: a UTF-8 record marks itself only at its start.
  const QString head = os::decodeFileText(r.left(line2End));
  const qsizetype cr = head.indexOf(u'\r');
  if (cr < 0) return std::nullopt;
  const qsizetype nameStart = cr + 1 < head.size() && head[cr + 1] == u'\n' ? cr + 2 : cr + 1;
  Record record{head.left(cr), finalComponent(head.mid(nameStart)), {}};
  if (record.name.isEmpty()) return std::nullopt;

  r.remove(0, nextLineStart(r, line2End));
  removeLineEnds(r);
  record.content = std::move(r);
  return record;
}

bool confirmOverwrite(const QString& path) {
  if (!os::fileExists(path)) return true;
  return forms::MsgBox(kOverwrite, forms::vbYesNo, kOverwriteCaption + path) == forms::vbYes;
}

}  // namespace

bool nameFitsTheRecord(const QString& name) {
  return std::none_of(name.begin(), name.end(),
                      [](QChar c) { return c.category() == QChar::Other_Control; });
}

void BinAngsDL::setTempFilePath(const QString& path) {
  if (!os::pathExists(path)) errCode_ = 1;
  tempFilePath_ = withTrailingBackslash(path);
}

std::optional<HexText> BinAngsDL::OpenBin(const QString& path) {
  if (!os::fileExists(path)) {
    forms::MsgBox(kNotFound + kCrLf + path, forms::vbOKOnly, titleName_);
    return std::nullopt;
  }
  lang::DoEvents();
  QByteArray bytes;
  try {
    // The text usually goes on to PassAngs, which doubles it again behind a short header:
    // the buffer the file is read into has room for all of it.
    bytes = os::readWholeFile(path, [](qsizetype size) { return 4 * size + kRoomForHeader; });
  } catch (const lang::Error& e) {
    // The file may have gone while other handlers ran.
    const bool gone = e.number() == lang::errFileNotFound || e.number() == lang::errPathNotFound;
    const QString text =
        gone ? kNotFound + kCrLf + path : kReadFailed + kCrLf + path + kCrLf + e.description();
    forms::MsgBox(text, forms::vbOKOnly, titleName_);
    return std::nullopt;
  }
  angshex::bytesToHex(bytes);
  return bytes;
}

HexText BinAngsDL::BinToHex2(unsigned char byte) {
  HexText out(2, '0');
  angshex::writeHex(reinterpret_cast<const char*>(&byte), 1, out.data(), 0);
  return out;
}

bool BinAngsDL::SaveBin(const QString& path, HexText text) {
  // Checked whole before the file is touched, so a bad text leaves no trace beside it.
  if (text.size() % 2 != 0 || !angshex::allDigits(text)) {
    forms::MsgBox(kBadHex, forms::vbOKOnly, titleName_ + kBadHexCaption);
    return false;
  }
  try {
    angshex::HexDecoder bytes(text);
    os::writeFileAtomic(path, [&] { return bytes.next(); });
  } catch (const lang::Error& e) {
    forms::MsgBox(kSaveFailed + kCrLf + path + kCrLf + e.description(), forms::vbOKOnly,
                  titleName_);
    return false;
  }
  return true;
}

HexText BinAngsDL::Angs(HexText text) {
  if (!angshex::allDigits(text)) return {};
  const Stage stage = drawStage();
  angshex::shiftDigits(text.data(), text.size(), stage.shift);
  const char front[2] = {angshex::digitChar(stage.noise), angshex::digitChar(stage.shift)};
  return text.prepend(front, 2);
}

HexText BinAngsDL::Hukgs(HexText text) {
  if (text.size() < 2) return {};
  const int shift = angshex::digitValue(text[1]);
  if (shift < 0) return {};
  text.remove(0, 2);
  if (!angshex::shiftDigits(text.data(), text.size(), -shift)) return {};
  return text;
}

// Three stages over the record's hex text, in the one buffer of the file's text: the record
// (header, file digits, CR LF) is expanded to its own hex text, every digit raised by the
// sum of the shifts, behind the six digits the stages put in front.
HexText BinAngsDL::PassAngs(HexText text) {
  if (pass_.isEmpty()) {
    errCode_ = 2;
    return {};
  }
  const QByteArray head = os::encodeFileText(pass_ + kCrLf + filename_ + kCrLf);
  const QByteArray tail("\r\n");
  const Stage s1 = drawStage();
  const Stage s2 = drawStage();
  const Stage s3 = drawStage();
  const int total = s1.shift + s2.shift + s3.shift;

  const qsizetype n = text.size();
  angshex::growFor(text, kStageDigits + 2 * (head.size() + n + tail.size()));
  char* out = text.data();
  char* body = out + kStageDigits + 2 * head.size();
  angshex::writeHex(out, n, body, total);
  angshex::writeHex(head.constData(), head.size(), out + kStageDigits, total);
  angshex::writeHex(tail.constData(), tail.size(), body + 2 * n, total);
  const int front[kStageDigits] = {
      s3.noise, s3.shift, s2.noise + s3.shift, s2.shift + s3.shift, s1.noise + s2.shift + s3.shift,
      total};
  for (qsizetype i = 0; i < kStageDigits; ++i) out[i] = angshex::digitChar(front[i]);
  return text;
}

QString BinAngsDL::PassHukgs(HexText text) {
  directry_ = withTrailingBackslash(directry_);
  std::optional<Record> record = readRecord(std::move(text));
  if (!record) return {};
  if (record->password != pass_) {
    forms::MsgBox(kWrongPassword, forms::vbOKOnly, titleName_);
    return {};
  }
  if (!usableName(record->name)) {
    forms::MsgBox(kUnusableName, forms::vbOKOnly | forms::vbExclamation, titleName_);
    return {};
  }
  const QString output = directry_ + record->name;
  if (!confirmOverwrite(output)) return {};
  if (!SaveBin(output, std::move(record->content))) return {};
  return output;
}

}  // namespace quor
