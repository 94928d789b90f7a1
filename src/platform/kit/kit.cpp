#include "platform/kit/kit.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "platform/lang/error.h"
#include "platform/os/codec.h"
#include "platform/os/hostname.h"
#include "platform/os/paths.h"

namespace kit {

namespace {

// Plug-ins resolve these from the executable; naming them here links them into every
// program that loads plug-ins, even one that never calls them itself.
__attribute__((used)) void* const kLocalMemoryExports[] = {
    reinterpret_cast<void*>(&LocalAlloc), reinterpret_cast<void*>(&LocalLock),
    reinterpret_cast<void*>(&LocalUnlock), reinterpret_cast<void*>(&LocalFree),
    reinterpret_cast<void*>(&LocalSize)};

// The smallest block IsSupported is promised.
constexpr qsizetype kProbeBytes = 2048;
// Room behind the info buffer for a plug-in that writes past the length it was given.
constexpr int kInfoSlack = 4096;

// Modules loaded and not yet freed, with their load counts (loading a file again gives the
// same module). A handle the kit did not give out never reaches dlsym or dlclose.
std::map<void*, int>& loadedModules() {
  static std::map<void*, int> modules;
  return modules;
}

void* moduleOf(PluginHandle handle) {
  void* module = reinterpret_cast<void*>(handle);
  return loadedModules().count(module) ? module : nullptr;
}

template <typename Fn>
Fn entryPoint(PluginHandle handle, const char* name) {
  void* module = moduleOf(handle);
  return module ? reinterpret_cast<Fn>(dlsym(module, name)) : nullptr;
}

QByteArray hostName(const QString& path) {
  try {
    return os::encodeHostName(os::toHostPath(path));
  } catch (const lang::Error&) {
    return os::encodeHostName(path);
  }
}

// Some plug-ins refuse a null callback.
int neverCancel(int, int, intptr_t) { return 0; }

// A private copy of the input, zero-padded to at least the probe size: plug-ins that read
// a header's worth of bytes or write into their input cannot harm the caller.
QByteArray paddedCopy(const char* bytes, qsizetype count) {
  QByteArray copy(bytes, count);
  if (copy.size() < kProbeBytes) copy.append(kProbeBytes - copy.size(), '\0');
  return copy;
}

}  // namespace

PluginHandle VBLoadPlugin(const QString& path) {
  void* module = dlopen(hostName(path).constData(), RTLD_NOW | RTLD_LOCAL);
  if (!module) return 0;
  ++loadedModules()[module];
  return reinterpret_cast<PluginHandle>(module);
}

int VBFreePlugin(PluginHandle& slot) {
  if (slot == 0) return 0;
  void* module = moduleOf(slot);
  slot = 0;
  if (!module) return 0;
  auto it = loadedModules().find(module);
  if (--it->second == 0) loadedModules().erase(it);
  dlclose(module);
  return -1;
}

int VBGetPluginInfoOrg(PluginHandle handle, int infono, char* buf, int buflen) {
  const auto fn = entryPoint<SpiGetPluginInfoFn>(handle, "GetPluginInfo");
  if (!fn) return 0;
  const int copied = buf ? std::max(buflen, 0) : 0;
  std::vector<char> own(static_cast<size_t>(copied) + kInfoSlack, '\0');
  if (copied) std::memcpy(own.data(), buf, copied);
  const int result = fn(infono, own.data(), buflen);
  if (copied) std::memcpy(buf, own.data(), copied);
  return result;
}

QString PluginInfoText(PluginHandle handle, int infono, int buflen) {
  QByteArray buffer(std::max(buflen, 0), '\0');
  VBGetPluginInfoOrg(handle, infono, buffer.data(), buflen);
  const qsizetype end = buffer.indexOf('\0');
  if (end >= 0) buffer.truncate(end);
  return os::decodePlainText(buffer);
}

int VBIsSupportedOrg(PluginHandle handle, const QString& path, const QByteArray& file) {
  const auto fn = entryPoint<SpiIsSupportedFn>(handle, "IsSupported");
  if (!fn) return 0;
  const QByteArray name = hostName(path);
  const QByteArray block = paddedCopy(file.constData(), file.size());
  return fn(name.constData(), block.constData());
}

int VBGetPictureOrg(PluginHandle handle, const char* buf, intptr_t len, unsigned flag, HLOCAL* info,
                    HLOCAL* bits, SpiProgress progress, intptr_t data) {
  if (info) *info = nullptr;
  if (bits) *bits = nullptr;
  const auto fn = entryPoint<SpiGetPictureFn>(handle, "GetPicture");
  if (!fn) return SPI_NOT_IMPLEMENTED;
  QByteArray input;
  if (buf && (flag & SPI_INPUT_MASK) == SPI_INPUT_MEMORY) {
    input = paddedCopy(buf, std::max<intptr_t>(len, 0));
  } else if (buf) {
    input = QByteArray(buf);
  }
  HLOCAL gotInfo = nullptr;
  HLOCAL gotBits = nullptr;
  const int code = fn(buf ? input.constData() : nullptr, len, flag, &gotInfo, &gotBits,
                      progress ? progress : neverCancel, data);
  // A caller that asked for no block must not leak one.
  if (info)
    *info = gotInfo;
  else
    LocalFree(gotInfo);
  if (bits)
    *bits = gotBits;
  else
    LocalFree(gotBits);
  return code;
}

int VBGetPictureOrg(PluginHandle handle, const QByteArray& file, HLOCAL* info, HLOCAL* bits) {
  return VBGetPictureOrg(handle, file.constData(), file.size(), SPI_INPUT_MEMORY, info, bits);
}

}  // namespace kit
