/*
 * Runs the real server program for a test and lends it a throwaway folder. A ServerProcess owns
 * its child from the constructor, which blocks until the first output line or the end of output,
 * up to wait or stop, which reap it; a destructor that finds the child unreaped kills it first.
 * pid_ carries that state: nonzero while there is a child to reap, 0 afterwards.
 */
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "server/descriptor.h"
#include "server/error.h"

namespace quib::server::testing {

/// An empty folder that is removed with whatever has been put in it.
class ScratchFolder {
public:
    ScratchFolder() : path_(std::filesystem::temp_directory_path() / "quib-server-XXXXXX") {
        // mkdtemp replaces the X's in place, so path_ then holds the real name.
        if (!::mkdtemp(path_.data())) fail("cannot make {}", path_);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path_); }

    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

/// The `quib-server` that lies beside this program, run until it has printed its first line.
class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(),
                         std::filesystem::read_symlink("/proc/self/exe").replace_filename("quib-server"));
        int ends[2];
        // Close-on-exec keeps both ends out of the server; the copies that dup2 makes in spawn do
        // not carry the flag.
        if (::pipe2(ends, O_CLOEXEC) != 0) fail("cannot make a pipe");
        const Descriptor output(ends[0]);
        // The write end is a temporary: held open here, it would hide the end of output from the
        // loop below.
        spawn(arguments, Descriptor(ends[1]));
        for (char c; ::read(output.get(), &c, 1) == 1 && c != '\n';) first_line_ += c;
    }
    ServerProcess(const ServerProcess&) = delete;
    ~ServerProcess() {
        if (pid_ != 0) stop(SIGKILL);
    }

    pid_t pid() const { return pid_; }
    /// From standard output or standard error.
    const std::string& firstLine() const { return first_line_; }

    /// The exit status, or -1 after a death by signal.
    int wait() {
        // Zeroing pid_ keeps the destructor from signalling or reaping a child that is already
        // gone.
        int status = 0;
        ::waitpid(std::exchange(pid_, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Needs a child not yet waited for: with pid_ at 0, kill would signal the caller's own process
    // group.
    int stop(int signal) {
        ::kill(pid_, signal);
        return wait();
    }

private:
    void spawn(std::vector<std::string>& arguments, const Descriptor& output) {
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output.get(), STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output.get(), STDERR_FILENO);
        const int error = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0) fail("cannot start {}", argv[0]);
    }

    pid_t pid_ = 0;
    std::string first_line_;
};

}  // namespace quib::server::testing
