// A child process caught in the middle of its work: it runs a task until the task says it is ready,
// then waits there to be killed, as a process killed half-way through a write would be.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace kv::test {

class StoppedChild {
public:
    // The task runs in the child and calls ready() where the child is to stop (at its end if it never
    // does). The constructor returns once the child stopped there.
    explicit StoppedChild(const std::function<void(const std::function<void()>& ready)>& task) {
        int pipe[2];
        if (::pipe(pipe) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            const auto ready = [&pipe] {
                const char byte = 1;
                (void)!::write(pipe[1], &byte, 1);
                for (;;) ::pause();
            };
            task(ready);
            ready();
        }
        ::close(pipe[1]);
        char byte = 0;
        stopped_ = pid_ > 0 && ::read(pipe[0], &byte, 1) == 1;
        ::close(pipe[0]);
    }
    ~StoppedChild() { Kill(); }
    StoppedChild(const StoppedChild&) = delete;
    StoppedChild& operator=(const StoppedChild&) = delete;

    bool Stopped() const { return stopped_; }
    pid_t Pid() const { return pid_; }
    // Kills the child (SIGKILL) and reaps it: its process id then names no running process.
    void Kill() {
        if (pid_ <= 0 || killed_) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        killed_ = true;
    }

private:
    pid_t pid_ = -1;
    bool stopped_ = false;
    bool killed_ = false;
};

}  // namespace kv::test
