/*
 * Joins the results of the ferrite and bainite stages into one phase table for the whole specimen.
 * The fractions pass through a single FinishState, which the steps of finish change in place, so
 * their order matters: read, correct the austenite, scale, then write.
 */
#include "handover/finish.hpp"

#include "chainfiles/outpellow3.hpp"
#include "chainfiles/outvornak.hpp"
#include "handover/austenite.hpp"

namespace handover {

namespace {
const char* const rule = "--------------------------------------";
}  // namespace

void read_ferrite_fractions(plat::Input& outvornak, FinishState& s) {
  // a null value keeps what stands
  chainfiles::OutVornak o{.vferr = s.vferr, .vpearl = s.vpearl, .vaus = s.vaus};
  chainfiles::read_outvornak_fractions(outvornak, o);
  s.vferr = o.vferr;
  s.vpearl = o.vpearl;
  s.vaus = o.vaus;
}

void read_bainite_fractions(plat::Input& outpellow3, FinishState& s) {
  // a null value keeps what stands
  chainfiles::OutPellow3 o{s.vtemp, s.vbain, s.vmart, s.vraus};
  chainfiles::read_outpellow3(outpellow3, o);
  // Kept apart from vferr, which already holds the ferrite as a fraction of the specimen.
  s.vtemp = o.vprior;
  s.vbain = o.vbain;
  s.vmart = o.vmart;
  s.vraus = o.vraus;
}

// Overwrites the three bainite-stage fractions, so it must run just once after a read.
void scale_to_specimen(FinishState& s) {
  // Pearlite takes no part in the bainite stage, so the factor leaves it out: ferrite 0.18,
  // pearlite 0.10 and austenite 0.72 give 0.90, and a bainite fraction of 0.5 becomes 0.45.
  double a = s.vferr + s.vaus;
  s.vbain = a * s.vbain;
  s.vmart = a * s.vmart;
  s.vraus = a * s.vraus;
  // Austenite is not added, as its share is already in bainite, martensite and retained austenite;
  // the sum is not forced to 1.
  s.vtot = s.vferr + s.vpearl + s.vbain + s.vmart + s.vraus;
}

void write_results(plat::Output& out, const FinishState& s) {
  out.put(plat::Record().a(" Phases present after cooling/quench:"));
  out.put(plat::Record().a(rule));
  out.put(plat::Record().a("Volume fraction of:"));
  out.put(plat::Record().x(2).a("Ferrite").x(21).f(s.vferr, 6, 4));
  out.put(plat::Record().x(2).a("Pearlite").x(20).f(s.vpearl, 6, 4));
  out.put(plat::Record().x(2).a("Bainite").x(21).f(s.vbain, 6, 4));
  out.put(plat::Record().x(2).a("Martensite").x(18).f(s.vmart, 6, 4));
  out.put(plat::Record().x(2).a("Retained austenite").x(10).f(s.vraus, 6, 4));
  out.put(plat::Record().a(rule));
  out.put(plat::Record().x(2).a("Total").x(23).f(s.vtot, 6, 4));
  out.put(plat::Record().a(rule));
}

void finish(FinishState& s) {
  {
    plat::Input outvornak(chainfiles::outvornak_file);
    read_ferrite_fractions(outvornak, s);
  }
  // Must come before the scaling, which uses ferrite plus austenite: 0.96, 0.06 and -0.02 give a
  // factor of 0.96 after this step, but 0.94 without it.
  negative_austenite_rule(s.vferr, s.vpearl, s.vaus);
  {
    plat::Input outpellow3(chainfiles::outpellow3_file);
    read_bainite_fractions(outpellow3, s);
  }
  scale_to_specimen(s);
  plat::Output results;
  results.open("results.dat");
  write_results(results, s);
  // the table is written out before the screen says so: a write that fails
  // stops the run first
  results.flush();
  plat::screen().put(plat::Record().a("These results are saved in <result.dat>"));
  results.close();
}

}  // namespace handover
