#pragma once
// Makes the kernel refuse, or end the process at, one system call, for the rest of the calling
// process: a test's child process meets a file system or a kernel that does not offer what the save
// prefers, a failure at a step that real faults rarely hit, or its death at a given step.

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace refused_calls_detail {

inline bool Install(std::vector<sock_filter> program) {
  const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

inline sock_filter LoadCallNumber() { return BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)); }

inline sock_filter Return(std::uint32_t action) { return BPF_STMT(BPF_RET | BPF_K, action); }

inline std::uint32_t Refusal(int error) {
  return SECCOMP_RET_ERRNO | (static_cast<std::uint32_t>(error) & SECCOMP_RET_DATA);
}

}  // namespace refused_calls_detail

// True when the filter is in place: the call `number` fails with `error` where its argument
// `argument` has one of the bits of `flags`. The flags are looked for in the low 32 bits of the
// argument; a call of this machine's own system call table is assumed.
inline bool RefuseCall(int number, int argument, std::uint32_t flags, int error) {
  using namespace refused_calls_detail;
  return Install({
      LoadCallNumber(),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(number), 0, 3),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, static_cast<std::uint32_t>(offsetof(seccomp_data, args) + 8 * argument)),
      BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, flags, 0, 1),
      Return(Refusal(error)),
      Return(SECCOMP_RET_ALLOW),
  });
}

// Every call `number` fails with `error`.
inline bool RefuseEveryCall(int number, int error) {
  using namespace refused_calls_detail;
  return Install({
      LoadCallNumber(),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(number), 0, 1),
      Return(Refusal(error)),
      Return(SECCOMP_RET_ALLOW),
  });
}

// The process is killed at its first call of any of `numbers`, before the call does anything: a
// save that dies at that step.
inline bool KillAtCall(const std::vector<int>& numbers) {
  using namespace refused_calls_detail;
  std::vector<sock_filter> program{LoadCallNumber()};
  for (const int number : numbers) {
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(number), 0, 1));
    program.push_back(Return(SECCOMP_RET_KILL_PROCESS));
  }
  program.push_back(Return(SECCOMP_RET_ALLOW));
  return Install(program);
}
