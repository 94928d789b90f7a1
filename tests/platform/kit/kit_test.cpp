/*
 * Drives the kit's plug-in calls against small test plug-ins, from loading by path through info
 * texts and support checks to decoding and freeing. A load yields a handle, zero on failure, that
 * the later calls take; freeing takes the caller's variable and zeroes it. Decoding hands back two
 * local memory blocks, a bitmap header and the pixel rows, which the caller must free. The tests
 * also pin down what failing calls leave in the caller's variables and buffers.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#include "platform/kit/kit.h"
#include "support/temp_drives.h"
#include "support/test_plugins.h"

using testing_support::pngBytes;
using testing_support::testPluginPath;

namespace {

// A loaded test plug-in, unloaded at the end of the test.
struct Loaded {
  kit::PluginHandle handle;
  // The handle is zero when loading fails, so tests that depend on the plug-in assert it first.
  // Don't copy this struct: each copy would free the same handle again.
  explicit Loaded(const QString& name) : handle(kit::VBLoadPlugin(testPluginPath(name))) {}
  ~Loaded() { kit::VBFreePlugin(handle); }
};

// The three channels differ so that a decoder that swaps their order is noticed.
QByteArray smallPng() {
  QImage image(3, 2, QImage::Format_RGB32);
  image.fill(qRgb(10, 20, 30));
  return pngBytes(image);
}

// Copies the header out so the lock can be released before returning; the block itself still
// belongs to the caller.
SpiBitmapHeader headerOf(HLOCAL info) {
  SpiBitmapHeader h{};
  std::memcpy(&h, LocalLock(info), sizeof h);
  LocalUnlock(info);
  return h;
}

}  // namespace

TEST(Kit, LoadsAndFreesThroughDrivePaths) {
  testing_support::TempDrives drives;
  QFile::copy(testPluginPath("IFpng_test.spi"), drives.host('c', "IFpng_test.spi"));
  kit::PluginHandle slot = kit::VBLoadPlugin("c:\\ifpng_TEST.spi");  // found without case
  ASSERT_NE(slot, 0);
  EXPECT_EQ(kit::PluginInfoText(slot, 0), "00IN");
  EXPECT_EQ(kit::VBFreePlugin(slot), -1);
  // The first free zeroed the variable, which makes the second one a harmless 0 instead of another
  // unload.
  EXPECT_EQ(slot, 0);
  EXPECT_EQ(kit::VBFreePlugin(slot), 0);

  drives.write('c', "IFjunk.spi", "not a shared object");
  EXPECT_EQ(kit::VBLoadPlugin("c:\\IFjunk.spi"), 0);
  EXPECT_EQ(kit::VBLoadPlugin("c:\\IFmissing.spi"), 0);
  EXPECT_EQ(kit::VBLoadPlugin("q:\\IFpng_test.spi"), 0);  // no such drive
}

TEST(Kit, InfoTexts) {
  Loaded png("IFpng_test.spi");
  ASSERT_NE(png.handle, 0);
  char buf[100];
  // With the buffer full of question marks, the string comparison below holds only if a NUL was
  // written after the text. The returned 4 doesn't count that NUL.
  std::memset(buf, '?', sizeof buf);
  EXPECT_EQ(kit::VBGetPluginInfoOrg(png.handle, 0, buf, 100), 4);
  EXPECT_STREQ(buf, "00IN");
  EXPECT_EQ(kit::PluginInfoText(png.handle, 1), "PNG plug-in for Quor (libpng)");
  EXPECT_EQ(kit::PluginInfoText(png.handle, 2), "*.png");
  EXPECT_EQ(kit::PluginInfoText(png.handle, 3), "PNG");
  EXPECT_EQ(kit::PluginInfoText(png.handle, 4), "");

  // This one fills more than the buffer it is given and writes no NUL: the text ends at the
  // length, and the caller's memory behind the buffer is untouched.
  Loaded fail("IFfail.spi");
  ASSERT_NE(fail.handle, 0);
  EXPECT_EQ(kit::PluginInfoText(fail.handle, 1), QString(100, u'x'));
  char guarded[20];
  std::memset(guarded, '-', sizeof guarded);
  kit::VBGetPluginInfoOrg(fail.handle, 1, guarded, 10);
  // The call was told 10 of the 20 bytes, so ten must be filled and the other ten must keep their
  // dashes.
  EXPECT_EQ(QByteArray(guarded, 20), QByteArray(10, 'x') + QByteArray(10, '-'));
}

TEST(Kit, IsSupportedSeesAPaddedPrivateCopy) {
  Loaded probe("IFnopattern.spi");
  ASSERT_NE(probe.handle, 0);
  // 1 + the leading non-zero bytes, when zeros follow up to 2 KB.
  EXPECT_EQ(kit::VBIsSupportedOrg(probe.handle, "c:\\a.bin", QByteArray("AB")), 3);
  EXPECT_EQ(kit::VBIsSupportedOrg(probe.handle, "c:\\a.bin", QByteArray()), 1);
  // Only the first 2048 of the 3000 bytes reach the plug-in: 2048 + 1 = 2049.
  EXPECT_EQ(kit::VBIsSupportedOrg(probe.handle, "c:\\a.bin", QByteArray(3000, 'A')), 2049);

  Loaded png("IFpng_test.spi");
  EXPECT_NE(kit::VBIsSupportedOrg(png.handle, "c:\\a.png", smallPng()), 0);
  EXPECT_EQ(kit::VBIsSupportedOrg(png.handle, "c:\\a.png", QByteArray("GIF89a")), 0);

  // A plug-in that writes into its input changes only the kit's copy.
  Loaded fail("IFfail.spi");
  const QByteArray file = smallPng();
  // Built from pointer and length to force a deep copy. A plain QByteArray copy would share the
  // buffer, and a write through the raw pointer would change both and go unnoticed.
  const QByteArray before(file.constData(), file.size());
  EXPECT_NE(kit::VBIsSupportedOrg(fail.handle, "c:\\a.png", file), 0);
  HLOCAL info = nullptr, bits = nullptr;
  EXPECT_EQ(kit::VBGetPictureOrg(fail.handle, file, &info, &bits), SPI_BROKEN_DATA);
  EXPECT_EQ(file, before);
  EXPECT_EQ(info, nullptr);
  EXPECT_EQ(bits, nullptr);
}

TEST(Kit, GetPictureHandsBackLocalMemory) {
  Loaded png("IFpng_test.spi");
  ASSERT_NE(png.handle, 0);
  HLOCAL info = nullptr, bits = nullptr;
  // No progress callback from the caller: the plug-in, which calls it unasked, still works.
  ASSERT_EQ(kit::VBGetPictureOrg(png.handle, smallPng(), &info, &bits), SPI_SUCCESS);
  ASSERT_NE(info, nullptr);
  ASSERT_NE(bits, nullptr);
  const SpiBitmapHeader h = headerOf(info);
  EXPECT_EQ(h.size, 40u);
  EXPECT_EQ(h.width, 3);
  EXPECT_EQ(h.height, 2);
  EXPECT_EQ(h.bitCount, 24);
  // Rows are padded to four bytes: 3 pixels of 3 bytes make 9, rounded up to 12, times 2 rows.
  EXPECT_EQ(LocalSize(bits), 2u * 12u);
  const auto* p = static_cast<const unsigned char*>(LocalLock(bits));
  // Pixels are stored blue, green, red: 30, 20, 10 is 1e 14 0a.
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(p), 3), QByteArray("\x1e\x14\x0a"));
  // LocalFree returns null on success.
  EXPECT_EQ(LocalFree(info), nullptr);
  EXPECT_EQ(LocalFree(bits), nullptr);

  // File input: the name, and the offset of the picture in the file.
  QTemporaryDir dir;
  QFile file(dir.filePath("x.bin"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("HEAD" + smallPng());
  file.close();
  const QByteArray name = QFile::encodeName(file.fileName());
  // For file input the number after the name is the offset, here 4 to skip "HEAD"; for memory
  // input the same argument is the length.
  ASSERT_EQ(kit::VBGetPictureOrg(png.handle, name.constData(), 4, SPI_INPUT_FILE, &info, &bits),
            SPI_SUCCESS);
  EXPECT_EQ(headerOf(info).width, 3);
  LocalFree(info);
  LocalFree(bits);
}

TEST(Kit, ProgressCallbackCanCancel) {
  Loaded png("IFpng_test.spi");
  const QByteArray file = smallPng();
  HLOCAL info = nullptr, bits = nullptr;
  // Cancels only when 42 arrives, so the result also proves that the caller's data value reaches
  // the callback.
  auto cancel = [](int, int, intptr_t data) { return data == 42 ? 1 : 0; };
  EXPECT_EQ(kit::VBGetPictureOrg(png.handle, file.constData(), file.size(), SPI_INPUT_MEMORY, &info,
                                 &bits, cancel, 42),
            SPI_CANCELLED);
  EXPECT_EQ(info, nullptr);
  EXPECT_EQ(bits, nullptr);
}

TEST(Kit, MissingEntryPointsAndUnknownHandles) {
  Loaded none("IFnoentry.spi");
  ASSERT_NE(none.handle, 0);
  for (const kit::PluginHandle handle : {none.handle, kit::PluginHandle(12345)}) {
    char buf[8] = "keep";
    EXPECT_EQ(kit::VBGetPluginInfoOrg(handle, 0, buf, 8), 0);
    EXPECT_STREQ(buf, "keep");
    EXPECT_EQ(kit::PluginInfoText(handle, 1), "");
    EXPECT_EQ(kit::VBIsSupportedOrg(handle, "c:\\a.png", smallPng()), 0);
    // Both outputs start non-null, so the null checks show that a failing call clears them. The
    // block is still freed through its own variable.
    HLOCAL stale = LocalAlloc(LPTR, 1);
    HLOCAL info = stale, bits = stale;
    EXPECT_EQ(kit::VBGetPictureOrg(handle, smallPng(), &info, &bits), -1);
    EXPECT_EQ(info, nullptr);
    EXPECT_EQ(bits, nullptr);
    LocalFree(stale);
  }
  kit::PluginHandle stray = 12345;
  EXPECT_EQ(kit::VBFreePlugin(stray), 0);
  EXPECT_EQ(stray, 0);
}

TEST(Kit, LoadingTwiceNeedsTwoFrees) {
  kit::PluginHandle first = kit::VBLoadPlugin(testPluginPath("IFpng_test.spi"));
  kit::PluginHandle second = kit::VBLoadPlugin(testPluginPath("IFpng_test.spi"));
  ASSERT_NE(first, 0);
  EXPECT_EQ(first, second);
  EXPECT_EQ(kit::VBFreePlugin(first), -1);
  EXPECT_EQ(kit::PluginInfoText(second, 0), "00IN");  // still loaded for the other slot
  // Keeps the number, because freeing zeroes the variable and the last check needs the old handle.
  const kit::PluginHandle gone = second;
  EXPECT_EQ(kit::VBFreePlugin(second), -1);
  EXPECT_EQ(kit::PluginInfoText(gone, 0), "");  // an unloaded module is never called
}
