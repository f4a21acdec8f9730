#include "support/Process.h"

#include "support/peak/PeakMemory.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace stavewise::test {

namespace {
void closeFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

// Starts argv[0] with in and out as its standard input and output (out -1:
// opens outPath instead) and err as its standard error (-1: ours).
pid_t spawnChild(const std::vector<std::string>& argv, int in, int out, int err, const std::string& outPath = {}) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in, 0);
    if (out >= 0)
        posix_spawn_file_actions_adddup2(&actions, out, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY, 0);
    if (err >= 0) posix_spawn_file_actions_adddup2(&actions, err, 2);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) throw std::runtime_error("spawn failed: " + argv[0]);
    return pid;
}
}  // namespace

ProcessResult runProcess(const std::vector<std::string>& argv, const std::string& input,
                         const std::string& stdoutPath) {
    ::signal(SIGPIPE, SIG_IGN);  // a child that exits early must not kill the test
    int inPipe[2], outPipe[2], errPipe[2];
    if (::pipe2(inPipe, O_CLOEXEC) != 0 || ::pipe2(outPipe, O_CLOEXEC) != 0 || ::pipe2(errPipe, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");

    const pid_t pid =
        spawnChild(argv, inPipe[0], stdoutPath.empty() ? outPipe[1] : -1, errPipe[1], stdoutPath);
    ::close(inPipe[0]);
    ::close(outPipe[1]);
    ::close(errPipe[1]);

    ProcessResult result;
    int inFd = inPipe[1], outFd = outPipe[0], errFd = errPipe[0];
    std::size_t written = 0;
    if (input.empty()) closeFd(inFd);
    // A blocking write of a large input would wait for the child, while the
    // child waits for us to read its output.
    if (inFd >= 0) ::fcntl(inFd, F_SETFL, O_NONBLOCK);
    char buffer[65536];
    while (inFd >= 0 || outFd >= 0 || errFd >= 0) {
        pollfd fds[3];
        int count = 0;
        if (inFd >= 0) fds[count++] = {inFd, POLLOUT, 0};
        if (outFd >= 0) fds[count++] = {outFd, POLLIN, 0};
        if (errFd >= 0) fds[count++] = {errFd, POLLIN, 0};
        if (::poll(fds, static_cast<nfds_t>(count), -1) < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("poll failed");
        }
        for (int i = 0; i < count; ++i) {
            if (fds[i].revents == 0) continue;
            if (fds[i].fd == inFd) {
                ssize_t n = ::write(inFd, input.data() + written, input.size() - written);
                if (n < 0 && errno != EINTR && errno != EAGAIN) closeFd(inFd);
                if (n > 0) written += static_cast<std::size_t>(n);
                if (written == input.size()) closeFd(inFd);
            } else {
                int& fd = fds[i].fd == outFd ? outFd : errFd;
                std::string& sink = fds[i].fd == outFd ? result.out : result.err;
                ssize_t n = ::read(fd, buffer, sizeof buffer);
                if (n > 0)
                    sink.append(buffer, static_cast<std::size_t>(n));
                else if (n == 0 || errno != EINTR)
                    closeFd(fd);
            }
        }
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

namespace {
// STAVEWISE_TEST_WRAPPER holds a command, split at spaces, that every run of the
// binary goes through (the valgrind test preset sets it to memcheck). Its first
// word must be an absolute path; a wrapper that finds a fault must exit with a
// status no test expects.
std::vector<std::string> wrapperWords() {
    std::vector<std::string> words;
    if (const char* wrapper = std::getenv("STAVEWISE_TEST_WRAPPER")) {
        std::istringstream in(wrapper);
        std::string word;
        while (in >> word) words.push_back(word);
    }
    return words;
}
}  // namespace

ProcessResult runStavewise(const std::vector<std::string>& args, const std::string& input) {
    static const std::vector<std::string> wrapper = wrapperWords();
    std::vector<std::string> argv = wrapper;
    argv.push_back(STAVEWISE_BINARY);
    argv.insert(argv.end(), args.begin(), args.end());
    return runProcess(argv, input);
}

long runMeasured(const std::string& measurer, const std::vector<std::string>& args, const std::string& input,
                 ProcessResult& result) {
    std::vector<std::string> argv{measurer, STAVEWISE_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    result = runProcess(argv, input);
    // The report is the last line of standard error.
    const std::size_t at = result.err.rfind(PEAK_PREFIX);
    if (at == std::string::npos) throw std::runtime_error("no peak memory reported: " + result.err);
    const long peak = std::atol(result.err.c_str() + at + std::strlen(PEAK_PREFIX));
    result.err.erase(at);
    return peak;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string repeat(const std::string& unit, std::size_t times) {
    std::string s;
    s.reserve(unit.size() * times);
    for (std::size_t i = 0; i < times; ++i) s += unit;
    return s;
}

std::string hex(const std::string& data) {
    std::string text;
    char digits[4];
    for (unsigned char c : data) {
        std::snprintf(digits, sizeof digits, "%02X", c);
        if (!text.empty()) text.push_back(' ');
        text += digits;
    }
    return text;
}

std::string bytes(const std::string& hexText) {
    std::istringstream in(hexText);
    std::string out, token;
    while (in >> token) out.push_back(static_cast<char>(std::stoi(token, nullptr, 16)));
    return out;
}

}  // namespace stavewise::test

namespace stavewise::test {

Coprocess::Coprocess(const std::vector<std::string>& argv) {
    ::signal(SIGPIPE, SIG_IGN);
    int inPipe[2], outPipe[2];
    if (::pipe2(inPipe, O_CLOEXEC) != 0 || ::pipe2(outPipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    const pid_t pid = spawnChild(argv, inPipe[0], outPipe[1], /*err=*/-1);
    ::close(inPipe[0]);
    ::close(outPipe[1]);
    pid_ = pid;
    in_ = inPipe[1];
    out_ = outPipe[0];
}

Coprocess::~Coprocess() {
    if (pid_ > 0) finish();
}

void Coprocess::write(const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(in_, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw std::runtime_error("write to coprocess failed");
        done += static_cast<std::size_t>(n);
    }
}

std::string Coprocess::readLines(int lines, int timeoutMs) {
    std::string text;
    char c;
    while (lines > 0) {
        pollfd fd{out_, POLLIN, 0};
        int ready = ::poll(&fd, 1, timeoutMs);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) throw std::runtime_error("no answer from coprocess; got so far: " + hex(text));
        ssize_t n = ::read(out_, &c, 1);
        if (n <= 0) throw std::runtime_error("coprocess closed its output");
        text.push_back(c);
        if (c == '\n') --lines;
    }
    return text;
}

int Coprocess::finish() {
    closeFd(in_);
    char buffer[4096];
    while (::read(out_, buffer, sizeof buffer) > 0) {
    }
    closeFd(out_);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace stavewise::test
