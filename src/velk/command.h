// The velk program: its command line and the standard streams it keeps. The conversion itself
// is the library's (velk/velk.hpp).
#ifndef VELK_VELK_COMMAND_H_
#define VELK_VELK_COMMAND_H_

namespace velk {

extern const char* progname;     // "velk", the name in messages
extern const char* patfilename;  // "velk.pat" unless "-p" names another
extern int quiet;                // 0 after "-v": print the banner
extern const char* infilename;
extern const char* outfilename;

/// Sets `quiet`, `patfilename`, `infilename` and `outfilename` from the arguments; calls `usage`
/// when they do not fit "[-v] [-p patfile] infile outfile".
void processflags(int argc, char** argv);
/// Prints the usage line and ends the process with kExitUsage.
[[noreturn]] void usage();

/// Opens descriptor 0, 1 or 2 on /dev/null where it is closed, so that no file the program opens
/// takes its place and receives messages meant for standard error; where /dev/null cannot be
/// opened, an empty pipe takes the place, and where nothing can, it ends the process with
/// status 2.
void keepstandardstreams();

}  // namespace velk

#endif  // VELK_VELK_COMMAND_H_
