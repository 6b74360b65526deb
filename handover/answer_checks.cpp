/*
 * Tests the values gathered for the bainite stage one after another, and the first that breaks its
 * rule ends the run. No input is open here, so each message names the chain file and line from
 * that file's fixed layout.
 */
#include "handover/answer_checks.hpp"

#include <string>

#include "chainfiles/hermes.hpp"
#include "chainfiles/outvornak.hpp"
#include "platform/checks.hpp"
#include "thermo/composition.hpp"
#include "thermo/priorferrite.hpp"

namespace handover {

namespace {

// Where a value of hermes.dat or outvornak.dat stands, for the message.
std::string hermes_at(int line) { return chainfiles::at_line(chainfiles::hermes_file, line); }
std::string outvornak_at(int line) {
  return chainfiles::at_line(chainfiles::outvornak_file, line);
}

}  // namespace

void check_bainite_answers(const TovrelState& s) {
  plat::require_finite(hermes_at(chainfiles::hermes_bs_line),
                       "the steel's bainite-start temperature", s.bs, "C");
  // This fraction is tested before it helps to decide below how the carbon is described.
  plat::require_within(outvornak_at(chainfiles::outvornak_fractions_line),
                       "the prior-ferrite fraction", s.vrferr, 0.0, 1.0, "", "");
  plat::require_positive(hermes_at(chainfiles::hermes_ratedo_line), "the lower cooling rate",
                         s.rate, "C/s");
  // Carbon is taken apart from the other contents because its message points to outvornak.dat, not
  // hermes.dat.
  const thermo::CompositionBound& carbon = thermo::composition_bounds[thermo::C];
  // a high-silicon steel's carbon is sent as the bainite stage's rule wants it
  const bool sent_for_enrichment = thermo::enriches_by_prior_ferrite(s.c[thermo::Si], s.vrferr);
  // The enrichment flag changes only the wording of the message; the range is the same either way.
  plat::require_within(outvornak_at(chainfiles::outvornak_carbon_line),
                       sent_for_enrichment ? "the carbon sent for the remaining austenite's"
                                           : "the remaining austenite's carbon",
                       s.c[thermo::C], carbon.lowest, carbon.highest, "wt%", "the bainite stage's");
  // Starts at silicon, since carbon has been tested above.
  for (int k = thermo::Si; k <= thermo::V; ++k) {
    const thermo::CompositionBound& b = thermo::composition_bounds[k];
    plat::require_within(hermes_at(chainfiles::hermes_content_line(k)), thermo::element_name[k],
                         s.c[k], b.lowest, b.highest, "wt%", "the bainite stage's");
  }
}

}  // namespace handover
