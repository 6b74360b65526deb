/*
 * Holds dialogue answers to their rules by handing each one, with its answer line, to the platform
 * check that fits, which ends the run on a breach.
 */
#include "dialogue/answers.hpp"

#include <string>

#include "platform/checks.hpp"

namespace dialogue {

void check_answer(const plat::Input& in, int line, double x, const AnswerRule& rule) {
  const std::string where = plat::read_at(in, line);
  // There is no default branch, so a new Need passes unchecked until it has a case here.
  switch (rule.need) {
    case Need::finite: plat::require_finite(where, rule.what, x, rule.unit); break;
    case Need::not_negative: plat::require_not_negative(where, rule.what, x, rule.unit); break;
    case Need::positive: plat::require_positive(where, rule.what, x, rule.unit); break;
    case Need::fraction: plat::require_within(where, rule.what, x, 0.0, 1.0, rule.unit, ""); break;
  }
}

void check_composition(const plat::Input& in, const thermo::Composition& c,
                       const ElementLines& lines) {
  // One index serves contents, names and lines, so all three must keep the same order.
  for (int k = thermo::C; k <= thermo::V; ++k) {
    plat::require_finite(plat::read_at(in, lines[k]), thermo::element_name[k], c[k], "wt%");
  }
}

}  // namespace dialogue
