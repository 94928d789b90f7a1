#pragma once
// A short 8 kHz mono PCM tone, as a WAV file's bytes.
#include <QByteArray>
#include "support/little_endian.h"

namespace testing_support {

inline QByteArray wavBytes(int milliseconds) {
  const int rate = 8000, samples = rate * milliseconds / 1000;
  QByteArray data(samples, '\0');
  for (int i = 0; i < samples; ++i) data[i] = static_cast<char>(128 + ((i / 8) % 2 ? 40 : -40));
  return "RIFF" + le32(36 + samples) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(rate) +
         le32(rate) + le16(1) + le16(8) + "data" + le32(samples) + data;
}

}  // namespace testing_support
