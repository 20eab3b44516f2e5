#pragma once
// The limits the archive reader puts on itself before it reads anything.

namespace kelvorn::reader {

// Keeps no descriptor but the standard ones and its socket, ends with the caller (the parent dying
// kills the reader), limits the data size to DataLimitBytes
// more than now (RLIMIT_DATA, not RLIMIT_AS, which the sanitizers' reserved shadow memory would
// exceed at once), leaves no core file of a crash, gains no privileges on exec, and where the kernel has
// seccomp, keeps to the system calls that reading from its socket and an archive it was given
// needs. False, with errno, when a limit that every kernel has cannot be set.
bool ConfineThisProcess(int socket);

}  // namespace kelvorn::reader
