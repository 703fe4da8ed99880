// A library preloaded into velk by same-file-race.sh: when velk opens the file named by
// VELK_HOOK_OPEN for writing, it first makes that name a hard link to VELK_HOOK_LINK, as a
// racing process could between velk's checks and its opening of the output.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void linkifnamed(const char* path, bool writing) {
  const char* name = getenv("VELK_HOOK_OPEN");
  const char* target = getenv("VELK_HOOK_LINK");
  if (writing && name != nullptr && target != nullptr && std::strcmp(path, name) == 0) {
    link(target, path);
  }
}

template <typename F>
F next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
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

}  // extern "C"
