// Start-up of the editor against a bare Qt window with the same widgets: each started in turn on the
// X display, timed from the start of its process until its first window is mapped, and its resident
// memory read once it has been idle for a while, with the image plug-ins it has loaded by then (Qt
// reads the window icon's PNG files itself). Prints both medians, their ratios and the goals.
//
//   startup_benchmark RUNS EDITOR BARE_WINDOW   (with DISPLAY set, in the folder the editor reads)

#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "goal_report.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto idleTime = std::chrono::milliseconds(1500);
constexpr auto mapTimeout = std::chrono::seconds(30);

struct Start {
  double secondsToMap;
  long idleResidentKiB;
  std::set<std::string> imagePlugins;
};

// The image and icon plug-ins of Qt the process has mapped: their file names.
std::set<std::string> ImagePlugins(pid_t process) {
  std::ifstream maps("/proc/" + std::to_string(process) + "/maps");
  std::set<std::string> plugins;
  for (std::string line; std::getline(maps, line);) {
    for (const char* folder : {"/imageformats/", "/iconengines/"}) {
      const std::size_t at = line.find(folder);
      if (at != std::string::npos) plugins.insert(line.substr(at + 1));
    }
  }
  return plugins;
}

long ResidentKiB(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      long kib = 0;
      status >> kib;
      return kib;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

void Drain(Display* display) {
  XSync(display, False);
  XEvent event;
  while (XPending(display) > 0) XNextEvent(display, &event);
}

// Waits for a top-level window to be mapped; false when the process ended or took too long.
bool WaitForMap(Display* display, pid_t process, Clock::time_point started) {
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  while (Clock::now() - started < mapTimeout) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && !event.xmap.override_redirect) return true;
    }
    if (::waitpid(process, nullptr, WNOHANG) == process) return false;
    ::poll(&connection, 1, 50);
  }
  return false;
}

Start StartOnce(Display* display, const std::string& program) {
  Drain(display);
  const Clock::time_point started = Clock::now();
  const pid_t process = ::fork();
  if (process == 0) {
    ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  const bool mapped = WaitForMap(display, process, started);
  const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
  long resident = 0;
  std::set<std::string> plugins;
  if (mapped) {
    std::this_thread::sleep_for(idleTime);
    resident = ResidentKiB(process);
    plugins = ImagePlugins(process);
  }
  ::kill(process, SIGTERM);
  ::waitpid(process, nullptr, 0);
  if (!mapped) throw std::runtime_error(program + " mapped no window");
  return {seconds, resident, plugins};
}

template <typename Value>
Value Median(std::vector<Value> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

std::string KiBText(long kib) {
  return std::to_string(kib / 1024) + "." + std::to_string(kib % 1024 * 10 / 1024) + " MiB";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s RUNS EDITOR BARE_WINDOW\n", argv[0]);
    return 2;
  }
  const int runs = std::max(1, std::atoi(argv[1]));
  const std::string editor = argv[2];
  const std::string bare = argv[3];
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "cannot open the X display\n");
    return 1;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

  std::vector<Start> editorStarts;
  std::vector<Start> bareStarts;
  try {
    // One start of each first, so that both find the font caches and libraries as warm.
    StartOnce(display, editor);
    StartOnce(display, bare);
    for (int run = 0; run < runs; ++run) {
      // In turns, each going first every other time, so that neither always follows the other.
      if (run % 2 == 0) {
        editorStarts.push_back(StartOnce(display, editor));
        bareStarts.push_back(StartOnce(display, bare));
      } else {
        bareStarts.push_back(StartOnce(display, bare));
        editorStarts.push_back(StartOnce(display, editor));
      }
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    XCloseDisplay(display);
    return 1;
  }
  XCloseDisplay(display);

  const auto medianTime = [](const std::vector<Start>& starts) {
    std::vector<double> times;
    for (const Start& start : starts) times.push_back(start.secondsToMap);
    return Median(times);
  };
  const auto medianMemory = [](const std::vector<Start>& starts) {
    std::vector<long> memory;
    for (const Start& start : starts) memory.push_back(start.idleResidentKiB);
    return Median(memory);
  };
  const double editorTime = medianTime(editorStarts);
  const double bareTime = medianTime(bareStarts);
  const long editorResident = medianMemory(editorStarts);
  const long bareResident = medianMemory(bareStarts);
  std::printf("%d starts each, in turns; medians\n", runs);
  PrintFigure("start-up to the main window mapped: editor", DurationText(editorTime));
  PrintFigure("start-up to the main window mapped: bare window", DurationText(bareTime));
  PrintGoal("start-up, editor / bare window", TimesText(editorTime / bareTime), "<= 1.10x",
            editorTime / bareTime <= 1.10);
  std::set<std::string> plugins;
  for (const Start& start : editorStarts) plugins.insert(start.imagePlugins.begin(), start.imagePlugins.end());
  std::string pluginsText;
  for (const std::string& plugin : plugins) pluginsText += (pluginsText.empty() ? "" : ", ") + plugin;
  PrintGoal("image plug-ins loaded at start: editor", plugins.empty() ? "none" : pluginsText, "none", plugins.empty());
  PrintFigure("resident memory when idle: editor", KiBText(editorResident));
  PrintFigure("resident memory when idle: bare window", KiBText(bareResident));
  const double memoryRatio = static_cast<double>(editorResident) / static_cast<double>(bareResident);
  PrintGoal("resident memory when idle, editor / bare window", TimesText(memoryRatio), "<= 1.2x", memoryRatio <= 1.2);
  return 0;
}
