// Speed of the chain's costly parts, one named case a line. Without
// arguments every case runs; with arguments only the cases named. "--list"
// names the cases. Timings are the best of several runs on wall time.
//
// A case is a function returning a Measure; add it to `cases` below. A case
// that has a reference order (the bookkeeping's plain plane sums) times that
// too and reports the speed-up and whether both gave the same bits.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "kinetics/simtrans.hpp"
#include "kinetics/simtrans_replay.hpp"

namespace {

struct Measure {
  int steps = 0;               // time steps of one run
  double seconds = 0.0;        // best wall time of one run
  double plain_seconds = 0.0;  // the same in the reference order; 0 when there is none
  bool identical = true;       // the reference order gave the same bits
  double target = 0.0;         // speed-up aimed at; 0 when there is none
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
    out.booked = kinetics::replay_call(*st, calls[k], r) && out.booked;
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

Measure simtrans_mixed_500() { return replay_both_orders(kinetics::mixed_sequence(500)); }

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
// The cases. The kinetics program's runs join here as further cases.

const Case cases[] = {
    {"simtrans-mixed-500", "bookkeeping replay of a 500-step cooling run, fast and plain order",
     simtrans_mixed_500},
    {"simtrans-dense-500", "bookkeeping replay, 500 equal steps reaching nearly every plane",
     simtrans_dense_500},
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
