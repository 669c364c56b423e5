#pragma once

#include "engine/data/descriptor.h"
#include "engine/data/files.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <csignal>
#include <optional>
#include <stdexcept>
#include <vector>

namespace sudoku {

/// The next line without its line break; none at the end of the stream, or after `milliseconds` of silence.
inline std::optional<std::string> readLine(const Descriptor& source, int milliseconds = 120'000) {
    std::string line;
    pollfd request{source.number(), POLLIN, 0};
    for (char byte = 0; ::poll(&request, 1, milliseconds) == 1 && ::read(source.number(), &byte, 1) == 1;) {
        if (byte == '\n')
            return line;
        line += byte;
    }
    return std::nullopt;
}

/// The path of one of the project's own programs.
inline std::string builtProgram(const std::string& name) {
    return files::executableFolder() + '/' + name;
}

/// A child process with both of its output streams in one pipe. It is killed if it still runs at the end.
class Program {
public:
    explicit Program(std::vector<std::string> words) {
        std::array<int, 2> ends{};
        if (::pipe2(ends.data(), O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe for " + words[0]);
        output_.emplace(ends[0]);
        start(words, Descriptor(ends[1]));
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { end(SIGKILL); }

    pid_t id() const { return id_; }
    const Descriptor& output() const { return *output_; }
    /// Empty when there is none.
    std::string nextLine() const { return readLine(*output_).value_or(""); }

    /// Sends the signal (0 for none) and waits. The exit code, or -1 when the signal killed the program.
    int end(int signal) {
        if (id_ <= 0)
            return -1;
        ::kill(id_, signal);
        int status = 0;
        ::waitpid(std::exchange(id_, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    void start(std::vector<std::string>& words, const Descriptor& writeEnd) {
        std::vector<char*> arguments;
        for (std::string& word : words)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        for (const int stream : {STDOUT_FILENO, STDERR_FILENO})
            posix_spawn_file_actions_adddup2(&actions, writeEnd.number(), stream);
        const int error = posix_spawnp(&id_, arguments[0], &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0)
            throw std::runtime_error("cannot start " + words[0]);
    }

    pid_t id_ = 0;
    std::optional<Descriptor> output_;
};

} // namespace sudoku
