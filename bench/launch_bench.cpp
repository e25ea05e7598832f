// Launch to the first scene: the headless host run for one frame's worth of 60 fps
// (--seconds 0.017) as a whole process, beside a trivial program started the same way in the
// same run, so the machine's speed cancels in the ratio. Goal: under 10 ms more than the
// trivial program.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Wall seconds from spawning the program to reaping it; negative when it could not run.
double runSeconds(const std::vector<std::string>& argv)
{
    std::vector<char*> args;
    for (const std::string& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return -1;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

} // namespace

static void BM_LaunchToFirstScene(benchmark::State& state)
{
    const std::vector<std::string> host = {std::string(GAME_BINARY_DIR) + "/game_host", "--seconds", "0.017"};
    const std::vector<std::string> trivial = {"/bin/true"};
    std::vector<double> launches;
    std::vector<double> trivials;
    for (auto _ : state) {
        double a = runSeconds(host);
        double b = runSeconds(trivial);
        if (a < 0 || b < 0) {
            state.SkipWithError("the host or the trivial program did not run");
            return;
        }
        launches.push_back(a);
        trivials.push_back(b);
    }
    const double launch = median(launches);
    const double base = median(trivials);
    state.counters["launch_ms"] = launch * 1000.0;
    state.counters["trivial_ms"] = base * 1000.0;
    state.counters["launch_minus_trivial_ms"] = (launch - base) * 1000.0;  // goal < 10
    state.counters["launch_to_trivial"] = base > 0 ? launch / base : 0.0;
}
BENCHMARK(BM_LaunchToFirstScene)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();
