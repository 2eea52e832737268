// Start-up benchmark: whole-process time from exec to the first frame of main_screen_view1
// and peak RSS, beside a bare Qt window and a bare window with one label started the same
// way, offscreen and under Xvfb.
// Usage: bench_startup [runs]   Prints figures; never fails.
#include "private_display.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Handed to posix_spawn, so every child inherits the QT_QPA_PLATFORM and DISPLAY that main sets
// with setenv before measuring.
extern char** environ;

namespace {

// One start of one program: ms runs from just before the spawn to the child's first painted frame,
// and rssKb is the peak resident set the child reports.
struct Sample {
    double ms;
    long rssKb;
};

// Reads CLOCK_MONOTONIC, the clock FirstFrame reads in the child, so the two readings can be
// subtracted across processes; 5 s and 250 ns give 5000000250.
long long nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Returns false when the pipe or spawn fails or the child does not print two numbers; sample is
// then left unchanged.
bool runOnce(const std::string& program, const std::vector<std::string>& args, Sample& sample)
{
    int out[2];
    if (pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const long long start = nowNs();
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end, or the read loop below never sees end of file after the
    // child exits.
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return false;
    }
    // At most 255 bytes are kept, and the zeroed tail ends the text for sscanf.
    char buffer[256] = {};
    ssize_t got = 0, n = 0;
    while ((n = read(out[0], buffer + got, sizeof buffer - 1 - size_t(got))) > 0)
        got += n;
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    long long frame = 0;
    long rss = 0;
    if (std::sscanf(buffer, "%lld %ld", &frame, &rss) != 2)
        return false;
    // A start of 1000000000 ns and a frame at 1180000000 ns give 180 ms.
    sample = {double(frame - start) / 1e6, rss};
    return true;
}

// With an even count this takes the upper middle value: {3,1,4,2} sorts to {1,2,3,4} and gives 3.
template <typename T> T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? T{} : values[values.size() / 2];
}

struct Series {
    const char* program;
    std::vector<double> ms;
    std::vector<long> rssKb;
};

void measure(const char* where, const std::string& folder, int runs, const std::string& settings)
{
    // Interleaved, so that a slow moment of the machine falls on all three alike.
    Series bare{"startup_bare", {}, {}}, label{"startup_label", {}, {}}, panel{"startup_panel", {}, {}};
    for (int i = 0; i < runs; ++i)
        for (Series* series : {&bare, &label, &panel}) {
            Sample s{};
            // Only the panel gets the settings folder; startup_panel passes it to
            // setSettingsFolder.
            const std::vector<std::string> args =
                series == &panel ? std::vector<std::string>{settings} : std::vector<std::string>{};
            if (runOnce(folder + "/" + series->program, args, s)) {
                series->ms.push_back(s.ms);
                series->rssKb.push_back(s.rssKb);
            }
        }
    // The ratios below divide by the bare and one-label medians, so all three series need at least
    // one figure.
    if (panel.ms.empty() || bare.ms.empty() || label.ms.empty()) {
        std::printf("%-10s no figures (the programs did not report a frame)\n", where);
        return;
    }
    const double pm = median(panel.ms), bm = median(bare.ms), lm = median(label.ms);
    const long pr = median(panel.rssKb), br = median(bare.rssKb), lr = median(label.rssKb);
    // Peak resident sets come in kB and print as MB by dividing by 1024; a panel median of 260 ms
    // against 200 ms bare prints 1.30x.
    std::printf("%-10s bare window %6.1f ms %5.1f MB | with one label %6.1f ms %5.1f MB | panel %6.1f ms %5.1f MB\n"
                "%-10s panel: %.2fx time, %+.1f MB of the bare window (goal: at most 1.3x, +5 MB); "
                "%.2fx, %+.1f MB of the one-label window [%d runs, medians]\n",
                where, bm, br / 1024.0, lm, lr / 1024.0, pm, pr / 1024.0, "", pm / bm, (pr - br) / 1024.0, pm / lm,
                (pr - lr) / 1024.0, int(panel.ms.size()));
}

} // namespace

int main(int argc, char* argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    // The three measured programs are looked up beside this binary.
    const std::string folder = std::filesystem::path(argv[0]).parent_path().string();
    // mkdtemp fills in the Xs in place, giving one folder that every panel run reads its settings
    // from.
    char settingsTemplate[] = "/tmp/simpanel-bench-XXXXXX";
    const std::string settings = mkdtemp(settingsTemplate) ? settingsTemplate : "/tmp";

    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    measure("offscreen", folder, runs, settings);

    // Under a private X server when one can be started.
    {
        // Scoped to this block, so its destructor stops Xvfb before the settings folder is
        // removed.
        PrivateDisplay x;
        if (x.running()) {
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            setenv("DISPLAY", x.name().c_str(), 1);
            measure("Xvfb", folder, runs, settings);
        }
    }
    std::filesystem::remove_all(settings);
    return 0;
}
