// The password file cipher on a 100 MB file, as the encryption and decryption commands drive
// it: throughput each way and the peak memory as a multiple of the file size.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

#include "bench.h"
#include "core/binangsdl.h"
#include "platform/forms/prompter.h"
#include "platform/os/drives.h"

namespace {

constexpr qsizetype kFileSize = qsizetype(100) << 20;
constexpr double kMB = 1 << 20;

// No box may appear on the measured paths; one that does is printed and declined.
class PrintingPrompter : public forms::Prompter {
 public:
  int msgBox(const QString& prompt, int, const QString& title) override {
    std::printf("unexpected box [%s]: %s\n", qPrintable(title), qPrintable(prompt));
    return forms::vbNo;
  }
  std::optional<QString> inputBox(const QString&, const QString&, const QString&, bool) override {
    return std::nullopt;
  }
  bool commonDialog(forms::CommonDialog&, forms::DialogKind) override { return false; }
};

qint64 statusKb(const char* field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(field))
      return line.mid(qstrlen(field)).trimmed().split(' ')[0].toLongLong();
  }
  return 0;
}

// Resets the peak resident size to the present one, so each run measures its own peak.
void resetPeak() {
  QFile clear(QStringLiteral("/proc/self/clear_refs"));
  if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

struct Measured {
  double seconds = 0;
  double growth = 0;  // peak resident size above the start, per file byte
  double peak = 0;    // peak resident size, per file byte
};

template <typename F>
Measured measure(F&& run, const std::function<void()>& setup) {
  Measured m;
  m.seconds = bench::medianSeconds(
      3,
      [&] {
        const qint64 before = statusKb("VmRSS:");
        resetPeak();
        run();
        const qint64 peak = statusKb("VmHWM:");
        m.growth = std::max(m.growth, double(peak - before) * 1024 / kFileSize);
        m.peak = std::max(m.peak, double(peak) * 1024 / kFileSize);
      },
      setup);
  return m;
}

// The machine's floor for the same work: reading the source whole and writing a file of the
// result's size, in MB of the 100 MB file per second.
double floorMBs(const QString& source, const QString& target, qsizetype resultSize) {
  const double seconds = bench::medianSeconds(3, [&] {
    QFile in(source), out(target);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) return;
    const QByteArray bytes = in.readAll();
    QByteArray result(resultSize, Qt::Uninitialized);
    std::memcpy(result.data(), bytes.constData(), std::min(bytes.size(), resultSize));
    out.write(result);
  });
  QFile::remove(target);
  return kFileSize / kMB / seconds;
}

void report(const char* way, const Measured& m, double floor) {
  const double throughput = kFileSize / kMB / m.seconds;
  bench::report(QStringLiteral("cipher %1 100 MB: throughput").arg(way), throughput,
                QStringLiteral("MB/s"));
  bench::report(QStringLiteral("  floor: read the source, write the result"), floor,
                QStringLiteral("MB/s"));
  bench::report(QStringLiteral("  throughput / floor (aim: at least 0.5)"), throughput / floor,
                QStringLiteral("x"));
  bench::report(QStringLiteral("cipher %1 100 MB: peak memory growth / file size").arg(way),
                m.growth, QStringLiteral("x"));
  bench::report(QStringLiteral("cipher %1 100 MB: peak resident size / file size").arg(way), m.peak,
                QStringLiteral("x"));
}

}  // namespace

QUOR_BENCH(cipher_100mb) {
  QTemporaryDir root;
  QDir().mkpath(root.path() + QStringLiteral("/out"));
  const QByteArray savedDrives = qgetenv("QUOR_DRIVES");
  qputenv("QUOR_DRIVES", ("c=" + root.path()).toLocal8Bit());
  os::DriveTable::reload();
  PrintingPrompter prompter;
  forms::setPrompter(&prompter);
  {
    QByteArray data(kFileSize, Qt::Uninitialized);
    QRandomGenerator(11).fillRange(reinterpret_cast<quint32*>(data.data()), data.size() / 4);
    QFile file(root.path() + QStringLiteral("/source.bin"));
    if (file.open(QIODevice::WriteOnly)) file.write(data);
  }

  quor::BinAngsDL cipher;
  cipher.setTitleName(QStringLiteral("Quor"));
  cipher.setPass(QStringLiteral("password"));
  cipher.setFilename(QStringLiteral("source.bin"));
  const Measured encrypt = measure(
      [&] {
        auto hex = cipher.OpenBin(QStringLiteral("c:\\source.bin"));
        if (hex) cipher.SaveBin(QStringLiteral("c:\\file.ang"), cipher.PassAngs(std::move(*hex)));
      },
      {});

  const QString output = root.path() + QStringLiteral("/out/source.bin");
  cipher.setDirectry(QStringLiteral("c:\\out"));
  QString result;
  const Measured decrypt = measure(
      [&] {
        result = cipher.PassHukgs(cipher.OpenBin(QStringLiteral("c:\\file.ang")).value_or(""));
      },
      [&] { QFile::remove(output); });

  const QString ang = root.path() + QStringLiteral("/file.ang");
  const double encryptFloor =
      floorMBs(root.path() + QStringLiteral("/source.bin"), root.path() + QStringLiteral("/floor"),
               QFileInfo(ang).size());
  const double decryptFloor = floorMBs(ang, root.path() + QStringLiteral("/floor"), kFileSize);
  report("encrypt", encrypt, encryptFloor);
  report("decrypt", decrypt, decryptFloor);
  QFile a(root.path() + QStringLiteral("/source.bin")), b(output);
  const bool same =
      a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) && a.readAll() == b.readAll();
  std::printf("round trip %s\n", same && !result.isEmpty() ? "restores the file" : "FAILED");

  forms::setPrompter(nullptr);
  qputenv("QUOR_DRIVES", savedDrives);
  os::DriveTable::reload();
}
