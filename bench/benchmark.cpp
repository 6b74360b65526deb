// Speed of the chain's costly parts, one named case a line. Without
// arguments every case runs; with arguments only the cases named. "--list"
// names the cases. Timings are the best of several runs on wall time.
//
// A case is a function returning a Measure; add it to `cases` below. A case
// that has a reference order (the bookkeeping's plain plane sums) times that
// too and reports the speed-up and whether both gave the same bits.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "kinetics/simtrans.hpp"
#include "kinetics/vornak.hpp"
#include "platform/textio.hpp"
#include "tests/support/simtrans_replay.hpp"

namespace {

struct Measure {
  int steps = 0;               // time steps of one run
  double seconds = 0.0;        // best wall time of one run
  double plain_seconds = 0.0;  // the same in the reference order; 0 when there is none
  bool identical = true;       // the reference order gave the same bits
  double target = 0.0;         // speed-up aimed at; 0 when there is none
  double time_target = 0.0;    // seconds a run should stay under; 0 when there is none
};

struct Case {
  const char* name;
  const char* what;
  Measure (*run)();
};

// Best wall time of `repeats` runs of `once`, which returns the seconds it
// measured itself (so that it can leave its preparation out).
template <class Once>
double best_of(int repeats, Once once) {
  double best = 0.0;
  for (int k = 0; k < repeats; ++k) {
    const double t = once();
    if (k == 0 || t < best) best = t;
  }
  return best;
}

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// ---------------------------------------------------------------------------
// Bookkeeping replays

// Results of every step of a replay and the final plane areas.
struct ReplayOutcome {
  std::vector<kinetics::SimTransResult> results;
  std::vector<double> planes;
  bool booked = true;
};

// Replays `calls` in the given order; returns its wall time. The bookkeeping
// is set up before the clock starts, as the kinetics program holds it.
double replay(const std::vector<kinetics::SimTransCall>& calls, kinetics::SimOrder order,
              ReplayOutcome& out) {
  auto st = std::make_unique<kinetics::SimTrans>();
  st->order = order;
  out.results.assign(calls.size(), kinetics::SimTransResult{});
  kinetics::SimTransResult r;
  const auto start = std::chrono::steady_clock::now();
  for (std::size_t k = 0; k < calls.size(); ++k) {
    out.booked = test_support::replay_call(*st, calls[k], r) && out.booked;
    out.results[k] = r;
  }
  const double t = seconds_since(start);
  out.planes.assign(st->orea.begin(), st->orea.end());
  out.planes.insert(out.planes.end(), st->orewid.begin(), st->orewid.end());
  out.planes.insert(out.planes.end(), st->orepearl.begin(), st->orepearl.end());
  return t;
}

bool same_bits(const ReplayOutcome& a, const ReplayOutcome& b) {
  return a.booked && b.booked && a.results.size() == b.results.size() &&
         std::memcmp(a.results.data(), b.results.data(),
                     a.results.size() * sizeof(kinetics::SimTransResult)) == 0 &&
         a.planes.size() == b.planes.size() &&
         std::memcmp(a.planes.data(), b.planes.data(), a.planes.size() * sizeof(double)) == 0;
}

Measure replay_both_orders(const std::vector<kinetics::SimTransCall>& calls) {
  Measure m;
  m.steps = int(calls.size());
  m.target = 8.0;
  ReplayOutcome fast;
  ReplayOutcome plain;
  m.seconds = best_of(7, [&] { return replay(calls, kinetics::SimOrder::fast, fast); });
  m.plain_seconds = best_of(3, [&] { return replay(calls, kinetics::SimOrder::plain, plain); });
  m.identical = same_bits(fast, plain);
  return m;
}

Measure simtrans_mixed_500() { return replay_both_orders(test_support::mixed_sequence(500)); }

// Equal steps of 2 s under constant growth and nucleation of all three
// phases; the plate tips of the first cohort end at 9.9 mm, so that most
// planes take a sum in most steps.
Measure simtrans_dense_500() {
  std::vector<kinetics::SimTransCall> calls(500);
  double time = 0.0;
  for (int n = 1; n <= 500; ++n) {
    kinetics::SimTransCall& c = calls[n - 1];
    c.i2 = n;
    c.dtime = 2.0;
    c.pretime = time;
    time = time + c.dtime;
    c.time = time;
    c.diffusy = 1e-11;
    c.para1 = 0.4;
    c.para3 = 0.6;
    c.grwid = 9.9e-6;
    c.grpearl = 1e-6;
    c.via = 1e3;
    c.viwid = 5.0;
    c.vipearl = 5.0;
    c.viinca = 1e5;
    c.viincwid = 1e2;
    c.viincpearl = 1e3;
    c.obound = 2e4;
  }
  return replay_both_orders(calls);
}

// ---------------------------------------------------------------------------
// Kinetics program runs

// Everything one run of the kinetics program wrote.
struct RunOutputs {
  std::string screen, gbincsim, zelk1, outvornak;
  bool operator==(const RunOutputs&) const = default;
};

std::string file_text(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// One run of vornak3 on the answers in the working directory dir, with its
// screen caught in a file and an empty standard input, so that no pause
// waits; returns its wall time. The bookkeeping sums in the given order.
double vornak_run(const std::filesystem::path& dir, kinetics::SimOrder order, RunOutputs& out) {
  const std::filesystem::path home = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  std::fflush(stdout);
  const int saved_out = dup(STDOUT_FILENO);
  const int saved_in = dup(STDIN_FILENO);
  const int screen = open("screen", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  dup2(screen, STDOUT_FILENO);
  close(screen);
  const int none = open("/dev/null", O_RDONLY);
  dup2(none, STDIN_FILENO);
  close(none);
  std::FILE* answers = std::fopen("answers", "r");
  const auto start = std::chrono::steady_clock::now();
  {
    plat::Input in(answers, "standard input", false);
    kinetics::vornak(kinetics::Variant::vornak3, in, order);
  }
  plat::screen().flush();
  std::fflush(stdout);
  const double t = seconds_since(start);
  std::fclose(answers);
  dup2(saved_out, STDOUT_FILENO);
  dup2(saved_in, STDIN_FILENO);
  close(saved_out);
  close(saved_in);
  out.screen = file_text("screen");
  out.gbincsim = file_text("GBINCSIM.DAT");
  out.zelk1 = file_text("zelk1.tmp");
  out.outvornak = file_text("outvornak.dat");
  std::filesystem::current_path(home);
  return t;
}

// Runs the answers in a scratch directory of their own, in the fast and the
// plain order of the bookkeeping, and compares everything they wrote.
Measure vornak_both_orders(const char* name, const std::string& answers, double time_target) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("benchmark_" + std::string(name) + "_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  {
    std::ofstream f(dir / "answers", std::ios::binary);
    f << answers;
  }
  Measure m;
  RunOutputs fast;
  RunOutputs plain;
  m.seconds = best_of(5, [&] { return vornak_run(dir, kinetics::SimOrder::fast, fast); });
  m.plain_seconds = best_of(1, [&] { return vornak_run(dir, kinetics::SimOrder::plain, plain); });
  m.identical = fast == plain;
  m.time_target = time_target;
  // one GBINCSIM.DAT row a step after the header
  for (char c : fast.gbincsim) m.steps += c == '\n';
  m.steps -= 1;
  std::filesystem::remove_all(dir);
  return m;
}

// The answers of a C-Mn weld metal (0.07 C, 0.3 Si, 1.2 Mn wt%) as the
// preparation program writes them, with a grain size of 100 um, up to the
// cooling mode; then the mode's answers.
std::string weld_answers(const char* steps, const char* mode) {
  return std::string("0.07\n0.3\n1.2\n0\n0\n0\n0\n") + "0.1\n" + steps +
         "\n0.033\n200.0\n0.333\n100e-6\n1.0e-8\n0.45\n1.0e-6\n0.0\n0.0\n0\n" + mode;
}

// Natural cooling of a weld: 1000 kJ/m, interpass 200 degC.
Measure vornak_weld() { return vornak_both_orders("weld", weld_answers("500", "1\n1000\n200\n"), 0.05); }

// Linear cooling at 0.1 degC/s (6 degC/min) until transformed.
Measure vornak_linear() { return vornak_both_orders("linear", weld_answers("500", "2\n6\n"), 0.0); }

// An isothermal hold at 740 degC through all 500 steps.
Measure vornak_hold() { return vornak_both_orders("hold", weld_answers("500", "3\n740\n"), 0.2); }

// ---------------------------------------------------------------------------
// The cases.

const Case cases[] = {
    {"simtrans-mixed-500", "bookkeeping replay of a 500-step cooling run, fast and plain order",
     simtrans_mixed_500},
    {"simtrans-dense-500", "bookkeeping replay, 500 equal steps reaching nearly every plane",
     simtrans_dense_500},
    {"vornak-weld", "kinetics program, natural cooling of a C-Mn weld, fast and plain order",
     vornak_weld},
    {"vornak-linear", "kinetics program, the weld metal cooled at 0.1 degC/s", vornak_linear},
    {"vornak-hold-500", "kinetics program, the weld metal held 500 steps at 740 degC", vornak_hold},
};

void report(const Case& c, const Measure& m) {
  std::string line;
  char buf[160];
  std::snprintf(buf, sizeof buf, "%-22s %5d steps  run %10.3f ms  step %9.4f ms", c.name, m.steps,
                m.seconds * 1e3, m.steps > 0 ? m.seconds * 1e3 / m.steps : 0.0);
  line += buf;
  if (m.plain_seconds > 0.0) {
    const double speedup = m.seconds > 0.0 ? m.plain_seconds / m.seconds : 0.0;
    std::snprintf(buf, sizeof buf, "  plain step %9.4f ms  speed-up %6.1fx", 
                  m.steps > 0 ? m.plain_seconds * 1e3 / m.steps : 0.0, speedup);
    line += buf;
    if (m.target > 0.0) {
      std::snprintf(buf, sizeof buf, " (target %.0fx %s)", m.target,
                    speedup >= m.target ? "met" : "NOT MET");
      line += buf;
    }
    line += m.identical ? "  identical" : "  RESULTS DIFFER";
  }
  if (m.time_target > 0.0) {
    std::snprintf(buf, sizeof buf, "  (run target %.0f ms %s)", m.time_target * 1e3,
                  m.seconds < m.time_target ? "met" : "NOT MET");
    line += buf;
  }
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<const Case*> chosen;
  for (int k = 1; k < argc; ++k) {
    if (std::strcmp(argv[k], "--list") == 0) {
      for (const Case& c : cases) std::printf("%-22s %s\n", c.name, c.what);
      return 0;
    }
    const Case* found = nullptr;
    for (const Case& c : cases) {
      if (std::strcmp(argv[k], c.name) == 0) found = &c;
    }
    if (found == nullptr) {
      std::fprintf(stderr, "benchmark: no case named %s (--list names them)\n", argv[k]);
      return 2;
    }
    chosen.push_back(found);
  }
  if (chosen.empty()) {
    for (const Case& c : cases) chosen.push_back(&c);
  }
  bool all_identical = true;
  for (const Case* c : chosen) {
    const Measure m = c->run();
    report(*c, m);
    all_identical = all_identical && m.identical;
  }
  return all_identical ? 0 : 1;
}
