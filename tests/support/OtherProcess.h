// SPDX-License-Identifier: MIT
#pragma once

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

// Another run of the program, as a forked child of the test: it does `work` (take a lock, open
// a list), says so, and then waits until it is ended as a kill -9 ends it, with nothing of its
// own clean-up run. The test goes on only once the work is done.
class OtherProcess {
public:
    template <typename Work> explicit OtherProcess(Work work)
    {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            work();
            if (::write(ready[1], "r", 1) != 1)
                ::_exit(2);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char byte = 0;
        ready_ = pid_ > 0 && ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
    }
    ~OtherProcess() { kill(); }
    OtherProcess(const OtherProcess&) = delete;
    OtherProcess& operator=(const OtherProcess&) = delete;

    // Whether the child did its work.
    bool ready() const { return ready_; }
    void kill()
    {
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    bool ready_ = false;
};

} // namespace testsupport
