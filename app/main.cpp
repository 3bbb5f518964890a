// The brimvale executable.
#include <iostream>
#include <string>
#include <vector>

#include "app/Main.h"

int main(int argc, char** argv) {
    // Leaves out the program name in argv[0]; RunBrimvale's result becomes the exit code.
    std::vector<std::string> args(argv + 1, argv + argc);
    return brimvale::RunBrimvale(args, std::cout, std::cerr);
}
