// A library preloaded into velk by the edge cases, each of which it serves through variables of
// the environment:
//   - same-file-race.sh: when velk opens the file named by VELK_HOOK_OPEN for writing, it first
//     makes that name a hard link to VELK_HOOK_LINK, as a racing process could between velk's
//     checks and its opening of the output;
//   - growing-input.sh: the file named by VELK_HOOK_GROW grows by a block before any read that
//     would reach its end, until VELK_HOOK_GROW_BYTES more bytes have been written to it, as a
//     log does that is written faster than it is read.
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

template <typename F>
F next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

void linkifnamed(const char* path, bool writing) {
  const char* name = getenv("VELK_HOOK_OPEN");
  const char* target = getenv("VELK_HOOK_LINK");
  if (writing && name != nullptr && target != nullptr && std::strcmp(path, name) == 0) {
    link(target, path);
  }
}

pthread_mutex_t growing = PTHREAD_MUTEX_INITIALIZER;
long long grown = 0;

// Before a read of `n` bytes at `offset` of `fd`: when `fd` is the growing file and the read
// would reach its end, the file grows by blocks of lines until it reaches past the read or has
// grown by all it may.
void growbefore(int fd, long long offset, std::size_t n) {
  const char* name = getenv("VELK_HOOK_GROW");
  const char* most = getenv("VELK_HOOK_GROW_BYTES");
  struct stat named {};
  struct stat opened {};
  if (name == nullptr || most == nullptr || stat(name, &named) != 0 || fstat(fd, &opened) != 0 ||
      named.st_ino != opened.st_ino || named.st_dev != opened.st_dev) {
    return;
  }
  static char block[65536];
  for (std::size_t k = 0; k < sizeof block; ++k) block[k] = k % 64 == 63 ? '\n' : "ab"[k % 2];
  pthread_mutex_lock(&growing);
  const int appender = ::open(name, O_WRONLY | O_APPEND | O_CLOEXEC);
  while (appender >= 0 && grown < std::atoll(most) && fstat(fd, &opened) == 0 &&
         opened.st_size <= offset + static_cast<long long>(n)) {
    if (::write(appender, block, sizeof block) != static_cast<ssize_t>(sizeof block)) break;
    grown += static_cast<long long>(sizeof block);
  }
  if (appender >= 0) close(appender);
  pthread_mutex_unlock(&growing);
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const auto mode = static_cast<mode_t>(va_arg(args, int));
  va_end(args);
  linkifnamed(path, (flags & O_ACCMODE) != O_RDONLY);
  return next<int (*)(const char*, int, ...)>("open")(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const auto mode = static_cast<mode_t>(va_arg(args, int));
  va_end(args);
  linkifnamed(path, (flags & O_ACCMODE) != O_RDONLY);
  return next<int (*)(const char*, int, ...)>("open64")(path, flags, mode);
}

FILE* fopen(const char* path, const char* mode) {
  linkifnamed(path, std::strchr(mode, 'w') != nullptr || std::strchr(mode, 'a') != nullptr);
  return next<FILE* (*)(const char*, const char*)>("fopen")(path, mode);
}

FILE* fopen64(const char* path, const char* mode) {
  linkifnamed(path, std::strchr(mode, 'w') != nullptr || std::strchr(mode, 'a') != nullptr);
  return next<FILE* (*)(const char*, const char*)>("fopen64")(path, mode);
}

ssize_t read(int fd, void* to, size_t n) {
  growbefore(fd, lseek(fd, 0, SEEK_CUR), n);
  return next<ssize_t (*)(int, void*, size_t)>("read")(fd, to, n);
}

ssize_t pread(int fd, void* to, size_t n, off_t offset) {
  growbefore(fd, offset, n);
  return next<ssize_t (*)(int, void*, size_t, off_t)>("pread")(fd, to, n, offset);
}

ssize_t pread64(int fd, void* to, size_t n, off_t offset) {
  growbefore(fd, offset, n);
  return next<ssize_t (*)(int, void*, size_t, off_t)>("pread64")(fd, to, n, offset);
}

}  // extern "C"
