/*
 * Runs a program with its standard error on a pipe and its standard output discarded, and measures
 * it through /proc. The constructor spawns it and keeps the pipe's read end; ReadLine gathers
 * chunks in a buffer and cuts whole lines from it, and WaitForLine filters those. CPU and memory
 * figures are looked up by process id, so they must be read before Stop, which reaps the process
 * and forgets the id.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// A file that can't be opened gives an empty string, which the callers turn into 0.
std::string ProcFile(pid_t pid, const char* name) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + name);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments) {
    int pipe[2];
    // Close-on-exec keeps both original ends out of the child and of children started later; a
    // stray copy of the write end would hold back end of file. The copy made by dup2 stays open in
    // the child.
    if (::pipe2(pipe, O_CLOEXEC) != 0) {
        throw std::runtime_error(std::string("Can't make a pipe: ") + std::strerror(errno));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    // Returns the error number itself, hence strerror(failed) below. The list must hold at least
    // the program's name.
    const int failed = posix_spawnp(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (failed != 0) {
        ::close(pipe[0]);
        throw std::runtime_error("Can't start " + arguments[0] + ": " + std::strerror(failed));
    }
    // Set only on success: the destructor doesn't run when a constructor throws, so the failure
    // path closes the read end itself.
    _errors = pipe[0];
}

ChildProcess::~ChildProcess() {
    Stop();
    if (_errors >= 0) {
        ::close(_errors);
    }
}

std::optional<std::string> ChildProcess::ReadLine(double seconds) {
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (true) {
        // The buffer is checked before the clock and the pipe, so lines already received still
        // come out after the time is up or the pipe has closed.
        if (size_t end = _buffer.find('\n'); end != std::string::npos) {
            std::string line = _buffer.substr(0, end);
            _buffer.erase(0, end + 1);
            return line;
        }
        const double left = std::chrono::duration<double>(until - Clock::now()).count();
        if (_errors < 0 || left <= 0) {
            return std::nullopt;
        }
        pollfd watched{_errors, POLLIN, 0};
        // The added millisecond makes up for truncation: with 0.0004 s left the timeout is 1, not
        // 0, which would spin.
        if (::poll(&watched, 1, static_cast<int>(left * 1000) + 1) <= 0) {
            continue;
        }
        char chunk[4096];
        const ssize_t read = ::read(_errors, chunk, sizeof chunk);
        if (read <= 0) {
            ::close(_errors);
            _errors = -1;
            continue;
        }
        _buffer.append(chunk, static_cast<size_t>(read));
    }
}

std::optional<std::string> ChildProcess::WaitForLine(const std::string& text, double seconds) {
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (true) {
        // Each read gets only what remains of the one deadline, so a talkative program can't
        // extend the wait.
        const double left = std::chrono::duration<double>(until - Clock::now()).count();
        std::optional<std::string> line = ReadLine(left);
        if (!line || line->find(text) != std::string::npos) {
            return line;
        }
    }
}

double ChildProcess::CpuSeconds() const {
    // Fields 14 and 15 of /proc/PID/stat, in clock ticks, counted from after the command's closing parenthesis.
    const std::string stat = ProcFile(_pid, "stat");
    // The last parenthesis is sought because the command's name may itself contain spaces and
    // parentheses.
    const size_t name = stat.rfind(')');
    if (name == std::string::npos) {
        return 0;
    }
    std::istringstream fields(stat.substr(name + 1));
    std::string field;
    // Skips the eleven fields 3 to 13, leaving the stream at field 14.
    for (int i = 3; i <= 13 && (fields >> field); ++i) {
    }
    double user = 0;
    double system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double ChildProcess::PeakMemoryMib() const {
    std::istringstream status(ProcFile(_pid, "status"));
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            // "VmHWM: 20480 kB" gives 20; stod skips the blanks and stops at the unit.
            return std::stod(line.substr(6)) / 1024.0;  // kilobytes
        }
    }
    return 0;
}

void ChildProcess::Stop() {
    if (_pid <= 0) {
        return;
    }
    ::kill(_pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        // Returns 0 while the process still runs. Once it is reaped its id may be reused, so
        // clearing _pid keeps a second Stop, such as the destructor's, from signalling a stranger.
        if (::waitpid(_pid, nullptr, WNOHANG) == _pid) {
            _pid = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(_pid, SIGKILL);
    ::waitpid(_pid, nullptr, 0);
    _pid = -1;
}
