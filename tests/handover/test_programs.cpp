// The three hand-over programs run in scratch working directories on files
// written in the layouts of the programs before them; their outputs are
// compared character for character.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "files.hpp"
#include "tests/support/answer_texts.hpp"
#include "tests/support/scratch.hpp"
#include "thermo/priorferrite.hpp"

namespace {

using namespace handover_test;
using namespace test_support;

const char* const missing_hermes = "hermes.dat: end of file at line 1 (the file is empty or missing)\n";
const char* const missing_outvornak = "outvornak.dat: end of file at line 1 (the file is empty or missing)\n";
const char* const missing_outpellow3 = "outpellow3.dat: end of file at line 1 (the file is empty or missing)\n";

#ifdef TOVREL_EXE

using test_support::inppellow3_rest;

TEST(TovrelProgram, WritesTheBainiteStageAnswers) {
  Scratch d("tovrel_run");
  hermes(d);
  outvornak(d, 0.65, 0.1, 0.25);
  RunResult r = d.run(TOVREL_EXE);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
  // Bs of the steel, 0.65/(0.65 + 0.25), 1 s, flag 1; the lower rate; 123;
  // the remaining austenite's carbon and the steel's other six contents
  EXPECT_EQ(d.read("inppellow3.dat"), test_support::inppellow3_text);
}

TEST(TovrelProgram, PriorFerriteAfterTheRuleAndWithNothingButPearlite) {
  struct Case {
    double vferr, vpearl, vaus;
    const char* line1;
  };
  const Case cases[] = {
      {0.7, 0.302, -0.002, " 541.10000000000002 1 1 1\n"},
      {0.0, 1.0, 0.0, " 541.10000000000002 0 1 1\n"},
  };
  for (const Case& c : cases) {
    Scratch d("tovrel_rule");
    hermes(d);
    outvornak(d, c.vferr, c.vpearl, c.vaus);
    RunResult r = d.run(TOVREL_EXE);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(d.read("inppellow3.dat"), std::string(c.line1) + inppellow3_rest);
  }
}

// A missing or short input stops tovrel with status 1 and the reader's
// line, and leaves every file as it was, inppellow3.dat of an earlier run
// included.
TEST(TovrelProgram, MissingOrShortInputLeavesEveryFile) {
  struct Case {
    const char* label;
    void (*inputs)(const Scratch&);
    const char* err;
  };
  const Case cases[] = {
      {"no_hermes", [](const Scratch& d) { outvornak(d, 0.65, 0.1, 0.25); }, missing_hermes},
      {"no_outvornak", [](const Scratch& d) { hermes(d); }, missing_outvornak},
      {"short_hermes",
       [](const Scratch& d) {
         // thirteen of its fourteen lines
         std::string thirteen;
         for (int k = 0; k < 13; ++k) thirteen += " 1\n";
         d.write("hermes.dat", thirteen);
         outvornak(d, 0.65, 0.1, 0.25);
       },
       "hermes.dat: end of file at line 14\n"},
  };
  for (const Case& c : cases) {
    Scratch d(std::string("tovrel_") + c.label);
    c.inputs(d);
    old_file(d, "inppellow3.dat");
    const auto before = d.state();
    const RunResult r = d.run(TOVREL_EXE);
    EXPECT_EQ(r.status, 1) << c.label;
    EXPECT_EQ(r.err, std::string("tovrel: ") + c.err) << c.label;
    EXPECT_EQ(d.changes_since(before), "") << c.label;
  }
}

#endif  // TOVREL_EXE

#ifdef FINISH_EXE

TEST(FinishProgram, WritesTheFinalTableAndNamesIt) {
  Scratch d("finish_run");
  outvornak(d, 0.6, 0.1, 0.3);
  outpellow3(d, 0.6667, 0.2, 0.1, 0.0333);
  RunResult r = d.run(FINISH_EXE);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "These results are saved in <result.dat>\n");
  EXPECT_EQ(d.read("results.dat"),
            " Phases present after cooling/quench:\n"
            "--------------------------------------\n"
            "Volume fraction of:\n"
            "  Ferrite                     0.6000\n"
            "  Pearlite                    0.1000\n"
            "  Bainite                     0.1800\n"
            "  Martensite                  0.0900\n"
            "  Retained austenite          0.0300\n"
            "--------------------------------------\n"
            "  Total                       1.0000\n"
            "--------------------------------------\n");
}

TEST(FinishProgram, NegativeAusteniteLowersThePearlite) {
  Scratch d("finish_rule");
  outvornak(d, 0.7, 0.302, -0.002);
  outpellow3(d, 1.0, 0.0, 0.0, 0.0);
  RunResult r = d.run(FINISH_EXE);
  EXPECT_EQ(r.status, 0);
  const std::string table = d.read("results.dat");
  EXPECT_NE(table.find("  Pearlite                    0.3000\n"), std::string::npos) << table;
  EXPECT_NE(table.find("  Total                       1.0000\n"), std::string::npos) << table;
}

TEST(FinishProgram, MissingInputLeavesEveryFile) {
  struct Case {
    bool has_outvornak, has_outpellow3;
    const char* message;
  };
  const Case cases[] = {{false, true, missing_outvornak}, {true, false, missing_outpellow3}};
  for (const Case& c : cases) {
    Scratch d("finish_missing");
    if (c.has_outvornak) outvornak(d, 0.6, 0.1, 0.3);
    if (c.has_outpellow3) outpellow3(d, 0.6667, 0.2, 0.1, 0.0333);
    old_file(d, "results.dat");
    const auto before = d.state();
    RunResult r = d.run(FINISH_EXE);
    EXPECT_EQ(r.status, 1) << c.message;
    EXPECT_EQ(r.err, std::string("finish: ") + c.message);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(d.changes_since(before), "") << c.message;
  }
}

#endif  // FINISH_EXE

#ifdef ZELK_EXE

const char* const zelk_header =
    "    Time /s Temperature /C    Vaus    Vferr   Vpearl  Vbain   Vmart   Vtot\n";
const char* const zelk_ferrite_rows =
    "    40.00      700.0         0.4500  0.5000  0.0500  0.0000  0.0000  1.0000\n"
    "    80.50      620.3         0.2500  0.6500  0.1000  0.0000  0.0000  1.0000\n";
const char* const zelk_bainite_rows =
    "   227.37      400.0         0.2250  0.6500  0.1000  0.0250  0.0000  1.0000\n"
    "   240.70      380.0         0.2000  0.6500  0.1000  0.0500  0.0000  1.0000\n";

// A history of two ferrite-stage steps that ends with ferrite 0.65,
// pearlite 0.1 and austenite 0.25, cooled at 1.5 degC/s below Bs.
void zelk_inputs(const Scratch& d, const std::vector<Enrichment>& steps) {
  hermes(d);
  zelk1(d, {{40.0, 700.0, 0.4, 0.1, 0.05, 0.55, 0.25}, {80.5, 620.3, 0.5, 0.15, 0.1, 0.75, 0.4}});
  zelk2(d, steps);
}

// The last record ends the bainite rows with the martensite rows, whether
// its sum lies below 1 or reads 1.0 (0.996 is written 0.10D+01).
TEST(ZelkProgram, WritesTheWholeHistory) {
  for (double last_sum : {0.71, 0.996, 1.0}) {
    Scratch d("zelk_run");
    zelk_inputs(d, {{0.10, 5.2, 400.0, 500.0}, {0.20, 2.1, 380.0, 480.0}, {0.35, last_sum, 350.0, 450.0}});
    outpellow3(d, 0.65 / 0.9, 0.1, 0.15, 0.25 / 0.9 - 0.25);
    RunResult r = d.run(ZELK_EXE);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(d.read("zelkphse.dat"),
              std::string(zelk_header) + zelk_ferrite_rows + zelk_bainite_rows +
                  "   260.50      353.5         0.1600  0.6500  0.1000  0.0900  0.0000  1.0000\n"
                  "   263.11      350.0         0.0250  0.6500  0.1000  0.0900  0.1350  1.0000\n"
                  "   479.75       25.0         0.0250  0.6500  0.1000  0.0900  0.1350  1.0000\n")
        << last_sum;
  }
}

// A missing or short input stops zelk before it has a whole history: no
// partial table replaces the earlier one, and no missing input is created.
TEST(ZelkProgram, MissingOrShortInputLeavesEveryFile) {
  struct Case {
    const char* label;
    std::function<void(const Scratch&)> inputs;
    std::string err;
  };
  const Case cases[] = {
      // after a kinetics run without the history
      {"no_zelk1",
       [](const Scratch& d) {
         hermes(d);
         zelk2(d, {{0.35, 0.71, 350.0, 450.0}});
         outpellow3(d, 0.65 / 0.9, 0.1, 0.15, 0.25 / 0.9 - 0.25);
       },
       "zelk1.tmp: end of file at line 1 (the file is empty or missing)\n"},
      // every sum above 1 (the bainite stage ran through all its steps): the
      // last record is a bainite row, and the history runs into the end of the file
      {"short_zelk2",
       [](const Scratch& d) { zelk_inputs(d, {{0.10, 5.2, 400.0, 500.0}, {0.20, 2.1, 380.0, 480.0}}); },
       "zelk2.tmp: end of file at line 3\n"},
      {"no_outpellow3",
       [](const Scratch& d) {
         zelk_inputs(d, {{0.10, 5.2, 400.0, 500.0}, {0.20, 2.1, 380.0, 480.0}, {0.35, 0.71, 350.0, 450.0}});
       },
       missing_outpellow3},
      {"no_hermes",
       [](const Scratch& d) {
         zelk_inputs(d, {{0.35, 0.71, 350.0, 450.0}});
         std::filesystem::remove(d.path("hermes.dat"));
       },
       missing_hermes},
  };
  for (const Case& c : cases) {
    Scratch d(std::string("zelk_") + c.label);
    c.inputs(d);
    old_file(d, "zelkphse.dat");
    const auto before = d.state();
    RunResult r = d.run(ZELK_EXE);
    EXPECT_EQ(r.status, 1) << c.label;
    EXPECT_EQ(r.err, "zelk: " + c.err) << c.label;
    EXPECT_EQ(d.changes_since(before), "") << c.label;
  }
}

#endif  // ZELK_EXE

#ifdef TOVREL_EXE

TEST(TovrelProgram, HighSiliconCarbonIsSentForOneEnrichment) {
  Scratch d("tovrel_silicon");
  Hermes h;
  h.c = {0.2, 1.5, 1.5, 0.0, 0.0, 0.0, 0.0};
  hermes(d, h);
  outvornak(d, 0.5, 0.2, 0.3);  // remaining austenite of 0.4 wt% C
  ASSERT_EQ(d.run(TOVREL_EXE).status, 0);
  const std::vector<std::string> lines = d.lines("inppellow3.dat");
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], " 541.10000000000002 0.625 1 1");
  EXPECT_EQ(lines[3], " " + plat::list_double(0.4 * (1.0 - 0.625) + thermo::calpha_973() * 0.625));
}

#endif  // TOVREL_EXE

#if defined(TOVREL_EXE) && defined(FINISH_EXE) && defined(ZELK_EXE)

// A value read that is not a number, or an infinity, stops the hand-over
// program with the file and the line, and leaves every file as it was, the
// one it writes included.
TEST(HandOverNotANumber, StopsWithTheFileAndLine) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* exe;
    std::function<void(const Scratch&)> files;
    const char* message;
    const char* result;  // the file the program writes, put there by an earlier run
  };
  const Hermes plain;
  Hermes nan_bs = plain;
  nan_bs.bs = nan;
  Hermes inf_rate = plain;
  inf_rate.ratedo = inf;
  const std::vector<Step> steps = {{40.0, 700.0, 0.5, 0.0, 0.05, 0.55, 0.12}};
  const std::vector<Enrichment> enrichment = {{0.1, 5.2, 400.0, 500.0}, {0.2, 0.5, 380.0, 480.0}};
  const Case cases[] = {
      {TOVREL_EXE, [&](const Scratch& d) { hermes(d); outvornak(d, 0.65, 0.1, nan); },
       "tovrel: outvornak.dat, line 1: the value NaN is not a finite number\n", "inppellow3.dat"},
      {TOVREL_EXE, [&](const Scratch& d) { hermes(d, nan_bs); outvornak(d, 0.65, 0.1, 0.25); },
       "tovrel: hermes.dat, line 10: the value NaN is not a finite number\n", "inppellow3.dat"},
      {FINISH_EXE, [&](const Scratch& d) { outvornak(d, 0.6, 0.1, 0.3); outpellow3(d, 0.6667, nan, 0.1, 0.0333); },
       "finish: outpellow3.dat, line 1: the value NaN is not a finite number\n", "results.dat"},
      {FINISH_EXE, [&](const Scratch& d) { outvornak(d, 0.6, -inf, 0.3); outpellow3(d, 0.6667, 0.2, 0.1, 0.0333); },
       "finish: outvornak.dat, line 1: the value -Inf is not a finite number\n", "results.dat"},
      {ZELK_EXE, [&](const Scratch& d) { zelk1(d, {{nan, 700.0, 0.5, 0.0, 0.05, 0.55, 0.12}}); zelk2(d, enrichment); hermes(d); outpellow3(d, 0.6667, 0.2, 0.1, 0.0333); },
       "zelk: zelk1.tmp, line 1: the value NaN is not a finite number\n", "zelkphse.dat"},
      {ZELK_EXE, [&](const Scratch& d) { zelk1(d, steps); zelk2(d, enrichment); hermes(d, inf_rate); outpellow3(d, 0.6667, 0.2, 0.1, 0.0333); },
       "zelk: hermes.dat, line 14: the value Inf is not a finite number\n", "zelkphse.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Scratch d("not_a_number");
    c.files(d);
    old_file(d, c.result);
    const auto before = d.state();
    RunResult r = d.run(c.exe);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, c.message);
    EXPECT_EQ(d.changes_since(before), "");
  }
}

#endif

}  // namespace
