#pragma once
// The password file cipher: a file becomes an `.ang` file holding the password, the file's
// name and its bytes, hidden by three random digit shifts, and back. The shifts are stored
// in the file and the password in the record, so the format only keeps a file from casual
// reading; it is no encryption.
//
// Hexadecimal texts are ASCII digits in a QByteArray. The methods take them by value: a
// caller that moves its text in lets the work happen in that buffer, without a copy.
#include <QByteArray>
#include <QString>
#include <optional>

namespace quor {

using HexText = QByteArray;

class BinAngsDL {
 public:
  QString TitleName() const { return titleName_; }
  // The error code as decimal text: 0 none, 1 the work folder given does not exist, 2 no
  // password when encrypting. Once set it stays.
  QString GetErr() const { return QString::number(errCode_); }
  QString Directry() const { return directry_; }
  QString filename() const { return filename_; }
  QString TempFilePath() const { return tempFilePath_; }
  QString Pass() const { return pass_; }

  // Sets the error code 1 when nothing of that path exists; stores it with one trailing "\".
  void setTempFilePath(const QString& path);
  void setTitleName(const QString& title) { titleName_ = title; }
  void setDirectry(const QString& folder) { directry_ = folder; }
  void setPass(const QString& password) { pass_ = password; }
  void setFilename(const QString& name) { filename_ = name; }

  // The file's bytes as upper-case hex text ("" for an empty file); nullopt when the file
  // is missing or cannot be read, after a message naming it.
  std::optional<HexText> OpenBin(const QString& path);
  // Two upper-case digits, "0A" for 10.
  static HexText BinToHex2(unsigned char byte);
  // Replaces the file by the bytes of the hex text. False, after a message, when the text is
  // not an even number of digits (nothing written) or the file cannot be written (an
  // existing file is left as it was).
  bool SaveBin(const QString& path, HexText text);
  // One scrambling stage: a noise digit, the shift, and every digit raised by the shift.
  // "" for a text that is not all digits.
  HexText Angs(HexText text);
  // The scrambled work record of a file's hex text; "" (error code 2) without a password.
  HexText PassAngs(HexText text);
  // Decrypts the hex text of an `.ang` file into Directry under the stored name; the output
  // path, or "" (wrong password, damaged file, overwrite declined, write failed).
  QString PassHukgs(HexText text);
  // One unscrambling stage; "" for a text shorter than two or not all digits.
  HexText Hukgs(HexText text);

 private:
  int errCode_ = 0;
  QString titleName_;
  QString tempFilePath_;
  QString pass_;
  QString directry_;
  QString filename_;
};

// True when a file name can stand in the record and be made again on decryption: it holds
// no line end, which would cut it short, nor any other control character, which a hostile
// file could use for names that mislead in a listing or a message.
bool nameFitsTheRecord(const QString& name);

}  // namespace quor
