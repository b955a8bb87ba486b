#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace inkpaw {

/// What a test puts where the game looks for a file.
enum class InTheWay { Pipe, LinkToZeros, LinkOutside, LinkLoop, LinkToNothing, Folder, Oversized };

std::string ToString(InTheWay what);

/// Puts it at `path`, which must be free. `Oversized` is a file of `limit` + 1 bytes that take no room on disk;
/// `LinkOutside` leads to `outside`.
void Put(InTheWay what, const std::filesystem::path& path, std::size_t limit = 0,
         const std::filesystem::path& outside = {});

/// How a call that may hang or read without end came out.
struct Outcome {
    enum Kind { Returned, Threw, Hung, Swelled };
    Kind kind;
    /// What it threw, and what it wrote on standard error.
    std::string message;
    std::string said;
};

std::ostream& operator<<(std::ostream& out, Outcome::Kind kind);

/// Runs the call in a child process, which is killed when it has not ended within a few seconds, or holds far more
/// memory than a game.
Outcome RunGuarded(const std::function<void()>& call);

}  // namespace inkpaw
