// The headless host program of the run command.

#include <iostream>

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
    return shell::HeadlessHost::run(options, std::cout);
}
