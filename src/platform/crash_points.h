#pragma once

namespace morvane {

// The moments of a file write at which a logger that dies leaves the disk
// in a different state: before the bytes go, before and after they are
// flushed, after a name changes. A build with MORVANE_CRASH_POINTS counts
// them and, when MORVANE_CRASH_AT=N is set, kills its own process with
// SIGKILL at the N-th, so that a test can stop the logger at each one.
// Any other build compiles them to nothing and reads no environment.
#ifdef MORVANE_CRASH_POINTS
void CrashPoint();
// How many write points this process has passed.
long CrashPointsPassed();
#else
inline void CrashPoint() {}
#endif

} // namespace morvane
