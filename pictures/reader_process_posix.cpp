#include "pictures/reader_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <string>
#include <thread>
#include <utility>

#include "pictures/picture_error.h"
#include "pictures/reader_protocol.h"

extern char** environ;

namespace kelvorn {

namespace {

// The descriptor the reader finds its socket at.
constexpr int ReaderSocket = 3;

std::string RunningProgram() {
  char path[PATH_MAX];
  const ssize_t size = ::readlink("/proc/self/exe", path, sizeof path);
  return size > 0 ? std::string(path, static_cast<std::size_t>(size)) : "";
}

std::string ReaderProgram() {
  const std::string program = RunningProgram();
  const std::string buildTree = KELVORN_BUILD_TREE "/";
  if (program.rfind(buildTree, 0) == 0) return KELVORN_BUILT_READER;
  return program.substr(0, program.rfind('/') + 1) + KELVORN_INSTALLED_READER;
}

[[noreturn]] void CannotStart(const std::string& program, int error) {
  throw GameFileError("cannot be read: the archive reader " + program + " cannot be started (" + std::strerror(error) +
                      ")");
}

// Waits until the socket is ready for `events`; false when the deadline passed or the wait failed.
bool WaitFor(int socket, short events, ReaderDeadline deadline) {
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd wait{socket, events, 0};
    const int ready = ::poll(&wait, 1, static_cast<int>(left.count()) + 1);
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return false;
  }
}

}  // namespace

ReaderProcess::ReaderProcess() {
  const std::string program = ReaderProgram();
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) CannotStart(program, errno);
  socket_ = ends[0];
  // The reader's end goes to descriptor 3, which dup2 leaves open across exec; an end that is 3
  // already is moved away first, since dup2 onto itself keeps it closing on exec.
  int theirs = ends[1];
  if (theirs == ReaderSocket) {
    theirs = ::fcntl(ends[1], F_DUPFD_CLOEXEC, ReaderSocket + 1);
    ::close(ends[1]);
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  // What StormLib says as it fails (a failed assertion) is said again in our own words.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, theirs, ReaderSocket);
  char* arguments[] = {const_cast<char*>(program.c_str()), nullptr};
  pid_t id = 0;
  const int error = theirs < 0 ? errno : ::posix_spawn(&id, program.c_str(), &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (theirs >= 0) ::close(theirs);
  if (error != 0) {
    ::close(socket_);
    CannotStart(program, error);
  }
  id_ = id;
  ::fcntl(socket_, F_SETFL, ::fcntl(socket_, F_GETFL) | O_NONBLOCK);
}

ReaderProcess::~ReaderProcess() { Stop(true); }

bool ReaderProcess::Running() const {
  siginfo_t state{};
  return id_ != 0 && ::waitid(P_PID, static_cast<id_t>(id_), &state, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         state.si_pid == 0;
}

bool ReaderProcess::Send(const std::vector<std::uint8_t>& bytes, int descriptor, ReaderDeadline deadline) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    iovec part{const_cast<std::uint8_t*>(bytes.data()) + done, bytes.size() - done};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    if (descriptor >= 0 && done == 0) {
      message.msg_control = control;
      message.msg_controllen = sizeof control;
      cmsghdr* header = CMSG_FIRSTHDR(&message);
      header->cmsg_level = SOL_SOCKET;
      header->cmsg_type = SCM_RIGHTS;
      header->cmsg_len = CMSG_LEN(sizeof(int));
      std::memcpy(CMSG_DATA(header), &descriptor, sizeof(int));
    }
    const ssize_t sent = ::sendmsg(socket_, &message, MSG_NOSIGNAL);
    if (sent > 0) {
      done += static_cast<std::size_t>(sent);
    } else if (sent < 0 && (errno == EAGAIN || errno == EINTR)) {
      if (!WaitFor(socket_, POLLOUT, deadline)) return false;
    } else {
      return false;
    }
  }
  return true;
}

bool ReaderProcess::Receive(std::uint8_t* into, std::size_t size, ReaderDeadline deadline) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = ::recv(socket_, into + done, size - done, 0);
    if (got > 0) {
      done += static_cast<std::size_t>(got);
    } else if (got < 0 && (errno == EAGAIN || errno == EINTR)) {
      if (!WaitFor(socket_, POLLIN, deadline)) return false;
    } else {
      return false;
    }
  }
  return true;
}

std::string ReaderProcess::Stop(bool endsByItself) {
  if (id_ == 0) return "";
  ::close(socket_);
  socket_ = -1;
  const auto pid = static_cast<pid_t>(std::exchange(id_, 0));
  // A reader that crashed closed its socket on the way out, and one whose socket closes ends: let
  // its end come, so that the word is its own, before killing one that still runs.
  int status = 0;
  pid_t ended = 0;
  for (int wait = 0; endsByItself && wait < 100 && (ended = ::waitpid(pid, &status, WNOHANG)) == 0; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (ended == 0) {
    ::kill(pid, SIGKILL);
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  if (WIFSIGNALED(status)) return ::strsignal(WTERMSIG(status));
  if (WIFEXITED(status) && WEXITSTATUS(status) == reader::ExitAtMemoryLimit) {
    return "it reached its memory limit of " + std::to_string(reader::DataLimitBytes >> 20) + " MB";
  }
  return "it ended with status " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : status);
}

}  // namespace kelvorn
