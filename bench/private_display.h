#pragma once
// A private X server for a benchmark: Xvfb on a free display, 1024x768, stopped again by the
// destructor. running() is false when Xvfb is not there or does not start.
#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

class PrivateDisplay {
public:
    PrivateDisplay()
    {
        if (std::system("command -v Xvfb >/dev/null 2>&1") != 0)
            return;
        // A display whose lock file is not there is free.
        for (int n = 90 + getpid() % 60; n < 250 && m_name.empty(); ++n) {
            struct stat lock{};
            if (stat(("/tmp/.X" + std::to_string(n) + "-lock").c_str(), &lock) != 0)
                m_name = ":" + std::to_string(n);
        }
        if (m_name.empty())
            return;
        std::vector<std::string> args{"Xvfb", m_name, "-screen", "0", "1024x768x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, argv.data(), environ) != 0)
            m_pid = 0;
        posix_spawn_file_actions_destroy(&actions);
        usleep(700000);
    }
    ~PrivateDisplay()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    bool running() const { return m_pid > 0; }
    const std::string& name() const { return m_name; }

private:
    std::string m_name;
    pid_t m_pid = 0;
};
