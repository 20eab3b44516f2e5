#include "pictures/reader_process.h"

#include <windows.h>

#include <io.h>

#include <atomic>
#include <string>
#include <utility>

#include "files/known_folders.h"
#include "pictures/picture_error.h"
#include "pictures/reader_protocol.h"

namespace kelvorn {

namespace {

// The reader lies beside the program, as Windows programs find their own.
constexpr wchar_t ReaderName[] = L"kelvorn-archive-reader.exe";
// What the reader holds before its first request (its code, StormLib, the runtime), beside the
// memory a request may take.
constexpr unsigned long long StartingMemory = 64ull << 20;

// The exit code of a reader this process ends, as POSIX names a killed process.
constexpr UINT KilledByUs = 0x4B494C4C;

std::wstring Wide(const std::string& utf8) {
  const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
  return wide;
}

std::string Utf8(const std::wstring& wide) {
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size, nullptr, nullptr);
  return utf8;
}

[[noreturn]] void CannotStart(const std::wstring& program, DWORD error) {
  throw GameFileError("cannot be read: the archive reader " + Utf8(program) + " cannot be started (error " +
                      std::to_string(error) + ")");
}

// A pipe of our own for one reader: this end overlapped, so that every wait has its deadline; the
// reader's end plain, as its standard input and output. Only one end may connect, and this process
// connects it at once.
bool MakeChannel(HANDLE& ours, HANDLE& theirs) {
  static std::atomic<unsigned> count{0};
  const std::wstring name = L"\\\\.\\pipe\\kelvorn-archive-reader-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                            std::to_wstring(++count) + L"-" + std::to_wstring(GetTickCount64());
  ours = CreateNamedPipeW(name.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
                          PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, 1 << 16,
                          1 << 16, 0, nullptr);
  if (ours == INVALID_HANDLE_VALUE) return false;
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  theirs = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, &inherited, OPEN_EXISTING, 0, nullptr);
  if (theirs == INVALID_HANDLE_VALUE) {
    CloseHandle(ours);
    return false;
  }
  return true;
}

// Waits for an overlapped transfer of `done` bytes at most until the deadline; cancels it then.
bool Finish(HANDLE channel, OVERLAPPED& transfer, DWORD& done, ReaderDeadline deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  const DWORD wait = left.count() > 0 ? static_cast<DWORD>(left.count()) + 1 : 0;
  if (WaitForSingleObject(transfer.hEvent, wait) != WAIT_OBJECT_0) {
    CancelIoEx(channel, &transfer);
    GetOverlappedResult(channel, &transfer, &done, TRUE);
    return false;
  }
  return GetOverlappedResult(channel, &transfer, &done, FALSE) != 0;
}

// One read or write of the channel, within the deadline; the bytes moved, 0 when none could be.
template <typename Call>
DWORD Transfer(HANDLE channel, ReaderDeadline deadline, Call call) {
  OVERLAPPED transfer{};
  transfer.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (transfer.hEvent == nullptr) return 0;
  DWORD done = 0;
  const bool ok =
      call(&transfer, &done) || (GetLastError() == ERROR_IO_PENDING && Finish(channel, transfer, done, deadline));
  CloseHandle(transfer.hEvent);
  return ok ? done : 0;
}

std::string ExitText(DWORD code) {
  switch (code) {
    case KilledByUs: return "Killed";
    case STATUS_ACCESS_VIOLATION: return "Access violation";
    case STATUS_STACK_OVERFLOW: return "Stack overflow";
    case STATUS_ILLEGAL_INSTRUCTION: return "Illegal instruction";
    case STATUS_INTEGER_DIVIDE_BY_ZERO: return "Division by zero";
    case static_cast<DWORD>(reader::ExitAtMemoryLimit):
      return "it reached its memory limit of " + std::to_string(reader::DataLimitBytes >> 20) + " MB";
    default: return "it ended with status " + std::to_string(code);
  }
}

}  // namespace

// The reader runs in a job of its own: its memory is limited there, and closing the job (as this
// process ends, however it ends) ends the reader.
ReaderProcess::ReaderProcess() {
  const std::wstring program = Wide(ProgramFolder()) + L"\\" + ReaderName;
  HANDLE ours = INVALID_HANDLE_VALUE;
  HANDLE theirs = INVALID_HANDLE_VALUE;
  if (!MakeChannel(ours, theirs)) CannotStart(program, GetLastError());
  const HANDLE job = CreateJobObjectW(nullptr, nullptr);
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_PROCESS_MEMORY | JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE |
                                            JOB_OBJECT_LIMIT_DIE_ON_UNHANDLED_EXCEPTION;
  limits.ProcessMemoryLimit = static_cast<SIZE_T>(StartingMemory + reader::DataLimitBytes);
  const HANDLE nowhere =
      CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  SetHandleInformation(nowhere, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
  STARTUPINFOW start{};
  start.cb = sizeof start;
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdInput = theirs;
  start.hStdOutput = theirs;
  // What StormLib says as it fails is said again in our own words.
  start.hStdError = nowhere;
  PROCESS_INFORMATION started{};
  std::wstring commandLine = L"\"" + program + L"\"";
  const bool made = job != nullptr &&
                    SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits) &&
                    CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                                   CREATE_SUSPENDED | CREATE_NO_WINDOW, nullptr, nullptr, &start, &started);
  const DWORD error = GetLastError();
  CloseHandle(theirs);
  if (nowhere != INVALID_HANDLE_VALUE) CloseHandle(nowhere);
  if (!made || !AssignProcessToJobObject(job, started.hProcess) ||
      ResumeThread(started.hThread) == static_cast<DWORD>(-1)) {
    const DWORD failed = made ? GetLastError() : error;
    if (made) {
      TerminateProcess(started.hProcess, 1);
      CloseHandle(started.hProcess);
      CloseHandle(started.hThread);
    }
    if (job != nullptr) CloseHandle(job);
    CloseHandle(ours);
    CannotStart(program, failed);
  }
  CloseHandle(started.hThread);
  id_ = static_cast<long>(started.dwProcessId);
  process_ = started.hProcess;
  job_ = job;
  channel_ = ours;
}

ReaderProcess::~ReaderProcess() { Stop(true); }

bool ReaderProcess::Running() const { return id_ != 0 && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT; }

// The archive goes to the reader as a handle of its own, its value in the eight bytes before the
// request (0 for none), as Windows passes no descriptors through a pipe.
bool ReaderProcess::Send(const std::vector<std::uint8_t>& bytes, int descriptor, ReaderDeadline deadline) {
  const HANDLE channel = channel_;
  std::uint64_t given = 0;
  if (descriptor >= 0) {
    HANDLE theirs = nullptr;
    if (!DuplicateHandle(GetCurrentProcess(), reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor)), process_, &theirs,
                         GENERIC_READ, FALSE, 0)) {
      return false;
    }
    given = static_cast<std::uint64_t>(reinterpret_cast<intptr_t>(theirs));
  }
  std::vector<std::uint8_t> message(8);
  for (int i = 0; i < 8; ++i) message[i] = static_cast<std::uint8_t>(given >> (8 * i));
  message.insert(message.end(), bytes.begin(), bytes.end());
  std::size_t done = 0;
  while (done < message.size()) {
    const DWORD sent = Transfer(channel, deadline, [&](OVERLAPPED* transfer, DWORD* moved) {
      return WriteFile(channel, message.data() + done, static_cast<DWORD>(message.size() - done), moved, transfer) != 0;
    });
    if (sent == 0) return false;
    done += sent;
  }
  return true;
}

bool ReaderProcess::Receive(std::uint8_t* into, std::size_t size, ReaderDeadline deadline) {
  const HANDLE channel = channel_;
  std::size_t done = 0;
  while (done < size) {
    const DWORD got = Transfer(channel, deadline, [&](OVERLAPPED* transfer, DWORD* moved) {
      return ReadFile(channel, into + done, static_cast<DWORD>(size - done), moved, transfer) != 0;
    });
    if (got == 0) return false;
    done += got;
  }
  return true;
}

std::string ReaderProcess::Stop(bool endsByItself) {
  if (id_ == 0) return "";
  CloseHandle(std::exchange(channel_, nullptr));
  id_ = 0;
  const HANDLE process = std::exchange(process_, nullptr);
  const HANDLE job = std::exchange(job_, nullptr);
  // A reader whose channel closes ends: let its end come, so that the word is its own, before
  // killing one that still runs.
  if (WaitForSingleObject(process, endsByItself ? 200 : 0) != WAIT_OBJECT_0) {
    TerminateProcess(process, KilledByUs);
    WaitForSingleObject(process, INFINITE);
  }
  DWORD code = 0;
  GetExitCodeProcess(process, &code);
  CloseHandle(process);
  CloseHandle(job);
  return ExitText(code);
}

}  // namespace kelvorn
