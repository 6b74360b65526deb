/*
 * Builds the place text for messages and ends the run when fractions of one whole exceed it.
 */
#include "chainfiles/common.hpp"

#include "platform/checks.hpp"
#include "platform/program.hpp"

namespace chainfiles {

std::string at_line(std::string_view file, int line) {
  return std::string(file) + ", line " + std::to_string(line);
}

void require_parts_of_one(std::string_view where, std::string_view what, double sum) {
  // A sum of 1.00004 returns here; 1.0001 goes on to the message.
  if (!(sum > 1.0 + parts_of_one_allowance)) return;
  plat::fatal(std::string(where) + ": " + std::string(what) + " add up to " + plat::rounded_text(sum) +
              ", more than 1");
}

}  // namespace chainfiles
