/* The floor of any conversion: standard input copied to standard output with read(2) and
 * write(2) through one 256 KiB buffer, doing nothing else. bench/run times velk against it. */
#include <unistd.h>

int main(void) {
  static char buffer[1 << 18];
  for (;;) {
    ssize_t got = read(0, buffer, sizeof buffer);
    if (got <= 0) return got < 0;
    for (ssize_t done = 0; done < got;) {
      ssize_t n = write(1, buffer + done, (size_t)(got - done));
      if (n <= 0) return 1;
      done += n;
    }
  }
}
