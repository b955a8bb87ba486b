#pragma once

#include <csignal>
#include <string>
#include <utility>

#include <sys/wait.h>
#include <unistd.h>

namespace inkpaw {

/// A shell command that runs beside the test, and is ended with it.
class Process {
public:
    explicit Process(const std::string& command) : _id(fork()) {
        if (_id != 0) return;
        execlp("sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    ~Process() {
        if (_id > 0) Stop();
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// The exit status, or -1 when a signal ended it.
    int Wait() {
        int status = 0;
        waitpid(std::exchange(_id, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int Stop() {
        kill(_id, SIGTERM);
        return Wait();
    }

private:
    pid_t _id;
};

}  // namespace inkpaw
