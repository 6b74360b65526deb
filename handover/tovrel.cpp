/*
 * Merges the steel data and the ferrite stage's result in one TovrelState and writes it out as the
 * bainite stage's answers. The second reader's carbon replaces the first's, so the reading order
 * matters. From then on each step of tovrel works on what the one before left in the state.
 */
#include "handover/tovrel.hpp"

#include "chainfiles/hermes.hpp"
#include "chainfiles/inppellow3.hpp"
#include "chainfiles/outvornak.hpp"
#include "handover/answer_checks.hpp"
#include "handover/austenite.hpp"
#include "thermo/priorferrite.hpp"

namespace handover {

void read_hermes_steel(plat::Input& hermes, TovrelState& s) {
  // a null value keeps what stands
  chainfiles::Hermes h;
  h.c = s.c;
  h.bs = s.bs;
  h.ratedo = s.rate;
  chainfiles::read_hermes(hermes, h, {.contents = true, .bs = true, .ratedo = true});
  s.c = h.c;
  s.bs = h.bs;
  s.rate = h.ratedo;
}

void read_ferrite_stage(plat::Input& outvornak, TovrelState& s) {
  // a null value keeps what stands
  chainfiles::OutVornak o{s.vtferr, s.vp, s.va, s.bs2, s.c[thermo::C]};
  chainfiles::read_outvornak(outvornak, o);
  s.vtferr = o.vferr;
  s.vp = o.vpearl;
  s.va = o.vaus;
  s.bs2 = o.temp;
  s.c[thermo::C] = o.carbon;
}

double prior_ferrite(double vtferr, double va) {
  double sum = vtferr + va;
  if (sum == 0.0) return 0.0;
  // Pearlite stays out of the sum: 0.3 ferrite, 0.2 pearlite and 0.5 austenite give 0.3 / 0.8 =
  // 0.375.
  return vtferr / sum;
}

double bainite_stage_carbon(const std::array<double, 7>& c, double vrferr) {
  // the bainite stage enriches a high-silicon steel's carbon by the prior
  // ferrite; the remaining austenite's carbon has been enriched already
  if (!thermo::enriches_by_prior_ferrite(c[thermo::Si], vrferr)) return c[thermo::C];
  return thermo::carbon_before_enrichment(c[thermo::C], vrferr, thermo::calpha_973());
}

void write_inppellow3(plat::Output& out, const TovrelState& s) {
  chainfiles::InpPellow3 a;
  a.tiso = s.bs;
  a.vprior = s.vrferr;
  a.timiso = auxr;
  a.jnoiso = auxi;
  a.cool = s.rate;
  a.id = auxj;
  a.c = s.c;
  chainfiles::write_inppellow3(out, a);
}

void tovrel(TovrelState& s) {
  {
    plat::Input hermes(chainfiles::hermes_file);
    read_hermes_steel(hermes, s);
  }
  {
    plat::Input outvornak(chainfiles::outvornak_file);
    read_ferrite_stage(outvornak, s);
  }
  negative_austenite_rule(s.vtferr, s.vp, s.va);
  s.vrferr = prior_ferrite(s.vtferr, s.va);
  // Overwrites the carbon it is computed from, so it must run once only, after vrferr is set.
  s.c[thermo::C] = bainite_stage_carbon(s.c, s.vrferr);
  plat::Output out;
  // Comes before the open, so that a run ended by this check leaves an existing inppellow3.dat
  // untouched.
  check_bainite_answers(s);
  out.open(chainfiles::inppellow3_file);
  write_inppellow3(out, s);
  out.close();
}

}  // namespace handover
