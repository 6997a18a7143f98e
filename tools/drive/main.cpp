/*
 * Answers commands from standard input on standard output, one line each, until the game quits or
 * the input ends.
 */
#include "drive/commands.h"

#include <iostream>

namespace {

int serve(const app::Options& options)
{
    drive::Driver driver{options, engine::systemTime()};
    for (std::string line; !driver.engine().isQuitRequested() && std::getline(std::cin, line);) {
        // std::endl flushes, so a caller on a pipe gets the reply before sending its next line.
        std::cout << drive::execute(driver, line) << std::endl;
    }
    driver.quit();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv)
{
    return app::runProgram(app::Program::Driver, argc, argv, serve);
}
