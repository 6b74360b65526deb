// tovrel's routines: reading hermes.dat and outvornak.dat, the prior-ferrite
// fraction, and the answer records of inppellow3.dat.
#include <gtest/gtest.h>

#include "files.hpp"
#include "handover/austenite.hpp"
#include "handover/tovrel.hpp"
#include "tests/support/answer_texts.hpp"
#include "tests/support/memory_text.hpp"
#include "thermo/priorferrite.hpp"

namespace {

using namespace handover_test;
using namespace test_support;

TEST(TovrelRead, SkippedHermesLinesMayHoldAnything) {
  TextInput hermes(
      "0.1\n0.3 extra values 7\n1.2\n0.5\n0.3\n0.8\n0.05\n"
      "not a number at all\n"
      "780.1 , , junk\n"
      "541.1\n"
      "Ms/ 398.2\n"
      "***\n"
      "\n"
      "1.5\n",
      "hermes.dat");
  handover::TovrelState s{};
  handover::read_hermes_steel(hermes.in(), s);
  const double want[7] = {0.1, 0.3, 1.2, 0.5, 0.3, 0.8, 0.05};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(s.c[k], want[k]) << "slot " << k;
  EXPECT_EQ(s.bs, 541.1);
  EXPECT_EQ(s.rate, 1.5);
  EXPECT_EQ(hermes.in().line_number(), 14);
}

TEST(TovrelRead, RemainingAusteniteCarbonReplacesTheSteels) {
  TextInput outvornak(text_of([](plat::Output& o) { write_outvornak(o, 0.65, 0.1, 0.25, 620.25, 0.4); }),
                      "outvornak.dat");
  handover::TovrelState s{};
  s.c = {0.1, 0.3, 1.2, 0.5, 0.3, 0.8, 0.05};
  handover::read_ferrite_stage(outvornak.in(), s);
  EXPECT_EQ(s.vtferr, 0.65);
  EXPECT_EQ(s.vp, 0.1);
  EXPECT_EQ(s.va, 0.25);
  EXPECT_EQ(s.bs2, 620.25);
  EXPECT_EQ(s.c[thermo::C], 0.4);
  EXPECT_EQ(s.c[thermo::Si], 0.3);
  EXPECT_EQ(outvornak.in().line_number(), 2);  // the text lines are not read
}

TEST(TovrelPriorFerrite, FerriteWithinFerritePlusAustenite) {
  struct Case {
    double vtferr, vp, va, want;
  };
  const Case cases[] = {
      {0.7, 0.302, -0.002, 1.0},  // the rule sets the austenite to 0 first
      {0.3, 0.5, 0.2, 0.6},       // pearlite plays no part
      {0.0, 1.0, 0.0, 0.0},       // fully pearlitic: 0, not 0/0
      {0.0, 1.002, -0.002, 0.0},
      {0.0, 0.0, 1.0, 0.0},       // nothing transformed
  };
  for (const Case& c : cases) {
    double vtferr = c.vtferr, vp = c.vp, va = c.va;
    handover::negative_austenite_rule(vtferr, vp, va);
    EXPECT_EQ(handover::prior_ferrite(vtferr, va), c.want) << c.vtferr << " " << c.vp << " " << c.va;
  }
}

// The first four answer lines of inppellow3.dat as the bainite stage reads
// them: the flag and the identification number as integers.
struct Answers {
  double tiso = 0, vprior = 0, timiso = 0, cool = 0, carbon = 0;
  int jnoiso = 0, id = 0;
};
Answers read_back(const std::string& text) {
  TextInput back(text, "inppellow3.dat");
  Answers a;
  back.in().get({plat::v(a.tiso), plat::v(a.vprior), plat::v(a.timiso), plat::v(a.jnoiso)});
  back.in().get({plat::v(a.cool)});
  back.in().get({plat::v(a.id)});
  back.in().get({plat::v(a.carbon)});
  return a;
}

TEST(TovrelWrite, TenAnswerRecordsWithIntegersAsIntegers) {
  handover::TovrelState s{};
  s.c = {0.4, 0.3, 1.2, 0.5, 0.3, 0.8, 0.05};
  s.bs = 541.1;
  s.vrferr = 0.65 / 0.9;
  s.rate = 1.5;
  TextOutput t;
  handover::write_inppellow3(t.out(), s);
  EXPECT_EQ(t.text(), test_support::inppellow3_text);

  // The bainite stage reads every value back as written, the flag and the
  // identification number as integers.
  const Answers back = read_back(t.text());
  EXPECT_EQ(back.tiso, s.bs);
  EXPECT_EQ(back.vprior, s.vrferr);
  EXPECT_EQ(back.timiso, 1.0);
  EXPECT_EQ(back.jnoiso, 1);
  EXPECT_EQ(back.cool, 1.5);
  EXPECT_EQ(back.id, 123);
  EXPECT_EQ(back.carbon, 0.4);
}

// A high-silicon steel's remaining austenite has been enriched by the ferrite
// stage already: tovrel writes the carbon that the bainite stage's own rule
// turns back into it, through the answer file's digits, so that the bainite
// stage starts from the remaining austenite's carbon.
TEST(TovrelCarbon, TheChainEnrichesTheCarbonOnce) {
  struct Case {
    double si, vrferr, cinf;
    bool inverted;
  };
  const Case cases[] = {
      {1.5, 0.625, 0.4, true},       {2.0, 0.5193, 0.156, true},  {2.5, 0.98, 1.93, true},
      {1.5, 0.0, 0.2, true},         {1.49, 0.625, 0.4, false},   // below 1.5 wt% Si: as it is
      {1.5, 1.0, 0.3, false},        // no austenite: the bainite stage does not enrich
  };
  const double calpha = thermo::calpha_973();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.si) + " Si, prior ferrite " + std::to_string(c.vrferr));
    handover::TovrelState s{};
    s.c = {c.cinf, c.si, 1.5, 0.0, 0.0, 0.0, 0.0};
    s.vrferr = c.vrferr;
    s.c[thermo::C] = handover::bainite_stage_carbon(s.c, s.vrferr);
    if (!c.inverted) {
      EXPECT_EQ(s.c[thermo::C], c.cinf);
      continue;
    }
    EXPECT_EQ(s.c[thermo::C], c.cinf * (1.0 - c.vrferr) + calpha * c.vrferr);
    TextOutput t;
    handover::write_inppellow3(t.out(), s);
    const Answers back = read_back(t.text());
    ASSERT_TRUE(thermo::enriches_by_prior_ferrite(c.si, back.vprior));
    EXPECT_NEAR(thermo::enriched_carbon(back.carbon, back.vprior, calpha), c.cinf, 1e-12);
  }
}

}  // namespace
