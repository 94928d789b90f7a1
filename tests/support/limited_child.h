#pragma once
// Runs a step in a forked child whose address space is limited, so a step that tries to
// hold more memory than that fails there instead of taking the test machine's memory. The
// child's exit tells what happened: 0 the step returned true, 1 false, anything else (an
// abort on a failed allocation) a crash.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <functional>

namespace testing_support {

enum class ChildEnd { True, False, Crashed };

// Address space the process has mapped now.
inline long long mappedBytes() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  return statm.readAll().split(' ').value(0).toLongLong() * ::sysconf(_SC_PAGESIZE);
}

// `extraBytes`: what the child may map beyond what the process holds already.
inline ChildEnd runWithAddressLimit(long long extraBytes, const std::function<bool()>& step) {
  const long long bytes = mappedBytes() + extraBytes;
  const pid_t pid = ::fork();
  if (pid == 0) {
    const rlimit limit{rlim_t(bytes), rlim_t(bytes)};
    ::setrlimit(RLIMIT_AS, &limit);
    ::_exit(step() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) return ChildEnd::Crashed;
  return WEXITSTATUS(status) == 0 ? ChildEnd::True : ChildEnd::False;
}

// A file of `size` bytes that takes no disk space beyond `head`, written at its start.
inline bool writeSparseFile(const QString& host, long long size, const QByteArray& head = {}) {
  QFile file(host);
  if (!file.open(QIODevice::WriteOnly)) return false;
  return file.write(head) == head.size() && file.resize(size);
}

}  // namespace testing_support
