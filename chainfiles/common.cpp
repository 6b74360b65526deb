#include "chainfiles/common.hpp"

namespace chainfiles {

std::string at_line(std::string_view file, int line) {
  return std::string(file) + ", line " + std::to_string(line);
}

}  // namespace chainfiles
