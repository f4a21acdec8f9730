// peak_memory COMMAND [ARGS...]: runs the command with this program's standard
// streams, then writes "PEAK_PREFIX<KiB>\n" (its peak resident memory) to
// standard error and exits with its status.
//
// The test process cannot measure its own children: a child spawned from it
// starts in its address space, and the kernel records that address space's
// peak for the child too. Started from this small program, the command's peak
// is its own.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/peak/PeakMemory.h"

int main(int argc, char** argv) {
    if (argc < 2) return 125;
    // A parent that ignores SIGCHLD passes that on, and the kernel would then
    // reap the child before wait4 could read its usage.
    std::signal(SIGCHLD, SIG_DFL);
    const pid_t pid = fork();
    if (pid < 0) return 125;
    if (pid == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR) return 125;
    }
    std::fprintf(stderr, "%s%ld\n", stavewise::test::PEAK_PREFIX, usage.ru_maxrss);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
