#include <iostream>
#include <string>
#include <vector>

#include "story_check.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return hv::tools::story_check(args, hv::story::built_in_stories(), std::cout, std::cerr);
}
