/*
 * Sets up obstacles at a path and runs calls against them in a forked child, so that a hang or a
 * runaway read cannot take the test process with it. RunGuarded joins the two processes by two
 * pipes, one for the text of an exception and one for standard error. While the child runs, the
 * parent polls its state, memory and age; afterwards the exit status tells a throw from a return.
 */
#include "support/in_the_way.hpp"

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace inkpaw {
namespace {

namespace fs = std::filesystem;

constexpr auto kLongestCall = std::chrono::seconds{10};
/// Far more than the game holds, far less than a read without end reaches in that time.
constexpr long kMostPages = 1024L * 1024 * 1024 / 4096;

// The second number in statm is the resident set, counted in pages. If the file cannot be opened,
// the result stays 0.
long ResidentPages(pid_t child) {
    std::ifstream statm{"/proc/" + std::to_string(child) + "/statm"};
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident;
}

// Takes over the descriptor and closes it. A pipe reports its end only when every copy of its
// write end is closed, so the caller must have closed its own first.
std::string Drain(int descriptor) {
    std::string text;
    std::array<char, 4096> chunk;
    for (ssize_t count; (count = ::read(descriptor, chunk.data(), chunk.size())) > 0;) text.append(chunk.data(), count);
    ::close(descriptor);
    return text;
}

}  // namespace

std::string ToString(InTheWay what) {
    // In the order of InTheWay, whose value is the index.
    constexpr std::array names{"a pipe",   "a link to /dev/zero", "a link outside", "a link loop", "a dangling link",
                               "a folder", "an oversized file"};
    return names.at(static_cast<std::size_t>(what));
}

void Put(InTheWay what, const fs::path& path, std::size_t limit, const fs::path& outside) {
    switch (what) {
        case InTheWay::Pipe:
            // mkfifo reports failure by its result, while the filesystem calls below throw by
            // themselves.
            if (::mkfifo(path.c_str(), 0644) != 0) throw std::runtime_error("cannot make a pipe at " + path.string());
            return;
        case InTheWay::LinkToZeros: return fs::create_symlink("/dev/zero", path);
        case InTheWay::LinkOutside: return fs::create_symlink(outside, path);
        case InTheWay::LinkLoop: return fs::create_symlink(path, path);
        case InTheWay::LinkToNothing: return fs::create_symlink(path.string() + ".nowhere", path);
        case InTheWay::Folder: fs::create_directory(path); return;
        case InTheWay::Oversized:
            std::ofstream{path};
            fs::resize_file(path, limit + 1);
            return;
    }
}

std::ostream& operator<<(std::ostream& out, Outcome::Kind kind) {
    constexpr std::array names{"returned", "threw", "hung", "swelled past a gigabyte"};
    return out << names.at(static_cast<std::size_t>(kind));
}

Outcome RunGuarded(const std::function<void()>& call) {
    std::array<int, 2> messages{};
    std::array<int, 2> errors{};
    if (::pipe(messages.data()) != 0 || ::pipe(errors.data()) != 0) throw std::runtime_error("cannot make pipes");
    // Text still in the stdio buffers would be copied by the fork and printed by both processes.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(messages[0]);
        ::close(errors[0]);
        ::dup2(errors[1], STDERR_FILENO);
        int status = 0;
        try {
            call();
        } catch (const std::exception& error) {
            const std::string what = error.what();
            [[maybe_unused]] const ssize_t written = ::write(messages[1], what.data(), what.size());
            status = 1;
        }
        // _exit skips the parent's exit handlers and static destructors in the child, but also the
        // usual flush, so that is done first.
        std::fflush(nullptr);
        ::_exit(status);
    }
    ::close(messages[1]);
    ::close(errors[1]);
    // Read while it runs, so that a child that says much is not held up.
    std::string said;
    std::thread reader{[&] { said = Drain(errors[0]); }};
    std::optional<Outcome::Kind> stopped;
    int status = 0;
    // With WNOHANG, waitpid gives 0 while the child runs and reaps it once it has ended. Memory is
    // checked before time, so a child over both limits counts as swelled.
    for (const auto end = std::chrono::steady_clock::now() + kLongestCall; ::waitpid(child, &status, WNOHANG) == 0;) {
        if (ResidentPages(child) > kMostPages) {
            stopped = Outcome::Swelled;
        } else if (std::chrono::steady_clock::now() > end) {
            stopped = Outcome::Hung;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds{5});
            continue;
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        break;
    }
    // The reader ends when the child's end of the pipe closes; `said` may be read only after the
    // join.
    reader.join();
    std::string message = Drain(messages[0]);
    if (stopped) return {*stopped, {}, said};
    const bool threw = WIFEXITED(status) && WEXITSTATUS(status) == 1;
    return {threw ? Outcome::Threw : Outcome::Returned, std::move(message), std::move(said)};
}

}  // namespace inkpaw
