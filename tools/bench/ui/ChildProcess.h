#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

// A program started by a benchmark, with its standard error read line by line (the game logs there), and what
// the system says of it: CPU time and peak memory. Ended (killed if need be) when destroyed.
class ChildProcess {
public:
    // Throws std::runtime_error when the program can't be started.
    explicit ChildProcess(const std::vector<std::string>& arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The next whole line of its standard error, or nothing once it closed or `seconds` passed.
    std::optional<std::string> ReadLine(double seconds);
    // Reads lines until one contains `text` and returns it; nothing when it ends or `seconds` pass first.
    std::optional<std::string> WaitForLine(const std::string& text, double seconds);

    // User and system CPU time so far, seconds (all its threads).
    double CpuSeconds() const;
    // The high-water mark of its resident memory, MiB.
    double PeakMemoryMib() const;

    // Asks it to end and waits; kills it when it hasn't after a second.
    void Stop();

private:
    pid_t _pid = -1;
    int _errors = -1;
    std::string _buffer;
};
