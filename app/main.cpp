/*
 * Turns the arguments into settings and hands them to RunApp, answering help with exit code 0 and
 * a wrong command line with 2.
 */
#include "app/App.h"
#include "app/AppSettings.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    app::CommandLine line = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (line.help) {
        std::cout << app::Usage();
        return 0;
    }
    if (!line.settings) {
        std::cerr << "casino: " << line.error << "\n" << app::Usage();
        return 2;
    }
    return app::RunApp(*line.settings);
}
