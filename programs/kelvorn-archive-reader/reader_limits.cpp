#include "programs/kelvorn-archive-reader/reader_limits.h"

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <fstream>
#include <string>
#include <vector>

#include "pictures/reader_protocol.h"

namespace kelvorn::reader {

namespace {

// The architectures whose system calls the filter below names; elsewhere (32-bit ones, with their
// mmap2, fstat64 and _llseek) there is no filter, and the other limits hold.
#if defined(__x86_64__)
#define KELVORN_READER_FILTER 1
constexpr std::uint32_t ThisArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
#define KELVORN_READER_FILTER 1
constexpr std::uint32_t ThisArchitecture = AUDIT_ARCH_AARCH64;
#endif

// The data size now, from the kernel's own count (VmData), which RLIMIT_DATA is compared with.
unsigned long long DataSizeNow() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmData:", 0) == 0) return std::stoull(line.substr(7)) * 1024;
  }
  return 0;
}

bool SetLimit(int resource, unsigned long long value) {
  const rlimit limit{value, value};
  return ::setrlimit(resource, &limit) == 0;
}

#ifdef KELVORN_READER_FILTER
using Program = std::vector<sock_filter>;

constexpr std::uint32_t ArgumentLow(int index) {
  return static_cast<std::uint32_t>(offsetof(seccomp_data, args) + static_cast<std::size_t>(index) * 8);
}

void Load(Program& program, std::uint32_t offset) { program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offset)); }
void Return(Program& program, std::uint32_t action) { program.push_back(BPF_STMT(BPF_RET | BPF_K, action)); }

// Allows the call when (argument & mask) == 0, else fails it. Other calls pass on with their number.
void AllowWhenClear(Program& program, long call, int argument, std::uint32_t mask) {
  program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), 0, 4));
  Load(program, ArgumentLow(argument));
  program.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, mask, 1, 0));
  Return(program, SECCOMP_RET_ALLOW);
  Return(program, SECCOMP_RET_ERRNO | EPERM);
}

// Allows the call when its argument is `value`, else fails it. Other calls pass on with their number.
void AllowWhenEqual(Program& program, long call, int argument, std::uint32_t value) {
  program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), 0, 4));
  Load(program, ArgumentLow(argument));
  program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, value, 0, 1));
  Return(program, SECCOMP_RET_ALLOW);
  Return(program, SECCOMP_RET_ERRNO | EPERM);
}

void Allow(Program& program, long call) {
  program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), 0, 1));
  Return(program, SECCOMP_RET_ALLOW);
}

// What StormLib, the C and C++ libraries and the reader's loop call once the reader runs: memory,
// its socket, the archive it was given (opened read-only again through /proc/self/fd, since
// StormLib opens archives by name), time, a signal to itself (a failed assertion aborts), and the
// end. Anything else fails with EPERM: no new process, no network, no signal to another process, no
// write but to descriptors already open, no executable memory.
Program Filter() {
  const auto self = static_cast<std::uint32_t>(::getpid());
  Program program;
  Load(program, offsetof(seccomp_data, arch));
  program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, ThisArchitecture, 1, 0));
  Return(program, SECCOMP_RET_KILL_PROCESS);
  Load(program, offsetof(seccomp_data, nr));
#if defined(__x86_64__)
  // The x32 calls share the architecture's number with their own bit set.
  program.push_back(BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, 0x40000000, 0, 1));
  Return(program, SECCOMP_RET_ERRNO | EPERM);
#endif
  constexpr std::uint32_t Writing = O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND;
  AllowWhenClear(program, SYS_openat, 2, Writing);
#ifdef SYS_open
  AllowWhenClear(program, SYS_open, 1, Writing);
#endif
  AllowWhenEqual(program, SYS_tgkill, 0, self);
  AllowWhenEqual(program, SYS_kill, 0, self);
  AllowWhenClear(program, SYS_mmap, 2, PROT_EXEC);
  AllowWhenClear(program, SYS_mprotect, 2, PROT_EXEC);
  for (const long call : {
           SYS_read,           SYS_write,        SYS_readv,         SYS_writev,     SYS_pread64,     SYS_recvmsg,
           SYS_sendmsg,        SYS_recvfrom,     SYS_sendto,        SYS_close,      SYS_fstat,       SYS_newfstatat,
           SYS_lseek,          SYS_munmap,       SYS_mremap,        SYS_brk,        SYS_madvise,     SYS_futex,
           SYS_getpid,         SYS_gettid,       SYS_clock_gettime, SYS_getrandom,  SYS_sched_yield, SYS_rt_sigreturn,
           SYS_rt_sigprocmask, SYS_rt_sigaction, SYS_exit,          SYS_exit_group,
#ifdef SYS_statx
           SYS_statx,
#endif
#ifdef SYS_fcntl
           SYS_fcntl,
#endif
       }) {
    Allow(program, call);
  }
  Return(program, SECCOMP_RET_ERRNO | EPERM);
  return program;
}
#endif

// Closes every descriptor above the socket: whatever the caller left open by mistake is no
// reader's to write to.
void CloseInherited(int socket) {
#ifdef SYS_close_range
  if (::syscall(SYS_close_range, socket + 1, ~0U, 0) == 0) return;
#endif
  for (int descriptor = socket + 1; descriptor < 1024; ++descriptor) ::close(descriptor);
}

}  // namespace

bool ConfineThisProcess(int socket) {
  CloseInherited(socket);
  if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) return false;
  if (!SetLimit(RLIMIT_DATA, DataSizeNow() + DataLimitBytes)) return false;
  if (!SetLimit(RLIMIT_CORE, 0)) return false;
  if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return false;
#ifdef KELVORN_READER_FILTER
  Program program = Filter();
  const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
  // A kernel built without seccomp says EINVAL: the other limits hold there.
  if (::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0 && errno != EINVAL) return false;
#endif
  return true;
}

}  // namespace kelvorn::reader
