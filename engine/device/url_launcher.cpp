/*
 * Starts the desktop's opener as a child process and keeps its process id, so that a later launch
 * can collect the ended child without waiting.
 */
#include "engine/device/url_launcher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/engine/log.h"

extern char** environ;

namespace rc {
namespace {

std::vector<pid_t>& children() {
    static std::vector<pid_t> pids;
    return pids;
}

void reapEnded() {
    // With WNOHANG, waitpid returns 0 while the child runs; an ended child or an error gives
    // another value and leaves the list.
    std::erase_if(children(), [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace

bool launchUrl(const std::string& url) {
    reapEnded();
    // argv needs writable character pointers, hence the local copies.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // The error number is the return value, not errno.
    const int failed = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (failed != 0) {
        log::error("could not start xdg-open for " + url + ": " + std::strerror(failed));
        return false;
    }
    children().push_back(pid);
    return true;
}

}  // namespace rc
