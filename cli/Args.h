// The command line as UTF-8 strings, the program name left out.
#pragma once

#include <string>
#include <vector>

std::vector<std::string> CommandArguments(int argc, char** argv);
