// The headless host program of the run command.

#include <unistd.h>

#include <iostream>
#include <vector>

#include "shell/driver/HeadlessHost.h"

int main(int argc, char** argv)
{
    shell::HostOptions options;
    std::string error;
    if (!shell::HostOptions::parse(argc, argv, options, error)) {
        std::cerr << error << "\n\n" << shell::HostOptions::usage();
        return 2;
    }
    if (options.help) {
        std::cout << shell::HostOptions::usage();
        return 0;
    }
    std::vector<std::string> relaunch;
    const int status = shell::HeadlessHost::run(options, std::cout, nullptr, &relaunch, &std::cerr);
    if (status != 0 || relaunch.empty()) {
        return status;
    }
    // A random run's activity finished: the next launch takes this process's place.
    std::cout.flush();
    std::vector<char*> args;
    for (std::string& a : relaunch) {
        args.push_back(&a[0]);
    }
    args.push_back(nullptr);
    execv("/proc/self/exe", args.data());
    std::cerr << "the relaunch could not start\n";
    return 1;
}
