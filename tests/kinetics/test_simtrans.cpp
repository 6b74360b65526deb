// The simultaneous transformation bookkeeping: the worked first call, empty
// and zero-growth steps, over-full planes, first reach against growth, the
// boundary layer, the last plane, the table bound, and the fast order of the
// plane sums against the plain order, bit for bit, over replayed sequences.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "kinetics/simtrans.hpp"
#include "tests/support/simtrans_replay.hpp"

namespace {

using kinetics::SimOrder;
using kinetics::SimTrans;
using kinetics::SimTransCall;
using kinetics::SimTransResult;

const double pi = 3.141592654;
const double obound = 2e4;  // 1/m, grain size 100 µm

// Standard input replaced by an empty file, so that the console pause after
// "YEND TOO SMALL" goes on at once even when the tests run at a terminal.
class NoTerminal {
 public:
  NoTerminal() : saved_(dup(STDIN_FILENO)) {
    const int fd = open("/dev/null", O_RDONLY);
    dup2(fd, STDIN_FILENO);
    close(fd);
  }
  ~NoTerminal() {
    dup2(saved_, STDIN_FILENO);
    close(saved_);
  }
  NoTerminal(const NoTerminal&) = delete;
  NoTerminal& operator=(const NoTerminal&) = delete;

 private:
  int saved_;
};

// A step of the kinetics program's loop: step i2 from `pretime` lasting
// `dtime`, with the program's aspect ratios and no rates yet.
SimTransCall step(int i2, double pretime, double dtime) {
  SimTransCall c;
  c.i2 = i2;
  c.pretime = pretime;
  c.dtime = dtime;
  c.time = pretime + dtime;
  c.obound = obound;
  return c;
}

// The worked first call: allotriomorphs at boundaries only.
SimTransCall worked_first_call() {
  SimTransCall c = step(1, 0.0, 2.0);
  c.via = 1e9;
  c.para1 = 0.4;
  c.diffusy = 1e-10;
  return c;
}

// One bookkeeping and the fractions that go from one of its calls to the next.
class Bookkeeping : public testing::TestWithParam<SimOrder> {
 protected:
  Bookkeeping() : st(std::make_unique<SimTrans>()) { st->order = GetParam(); }

  // One call, the fractions passed back to the next as they were returned,
  // without the kinetics program's floor.
  bool call(const SimTransCall& c) { return kinetics::qev_sim_trans(*st, c, r); }

  // The call with standard output captured.
  std::string call_seen(const SimTransCall& c) {
    testing::internal::CaptureStdout();
    const bool booked = call(c);
    std::fflush(stdout);
    const std::string seen = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(booked);
    return seen;
  }

  NoTerminal no_terminal;
  std::unique_ptr<SimTrans> st;
  SimTransResult r;
};

INSTANTIATE_TEST_SUITE_P(Orders, Bookkeeping, testing::Values(SimOrder::fast, SimOrder::plain),
                         [](const testing::TestParamInfo<SimOrder>& p) {
                           return p.param == SimOrder::fast ? std::string("fast")
                                                            : std::string("plain");
                         });

TEST_P(Bookkeeping, PlaneGridInThreeSpacings) {
  ASSERT_TRUE(call(step(1, 0.0, 1.0)));
  EXPECT_EQ(st->y[1], 0.0);
  EXPECT_EQ(st->y[2], 1e-8);
  EXPECT_NEAR(st->y[1001], 1e-5, 1e-20);
  EXPECT_NEAR(st->y[1002], 1.1e-5, 1e-20);
  EXPECT_NEAR(st->y[1991], 1e-3, 1e-18);
  EXPECT_NEAR(st->y[1992], 1.01e-3, 1e-18);
  EXPECT_NEAR(st->y[2891], kinetics::yend, 1e-17);
  EXPECT_EQ(st->v, 1.0);
}

// Worked first call: qa = 0.4·√(1e-10·2) = 5.6569e-6 m reaches planes 1 to
// 566; each gets 4e13·π·(3·qa)² ≈ 3.62e4 > obound and is set to obound;
// vaext = 2·2e4·565.5·1e-8 = 0.2262.
TEST_P(Bookkeeping, WorkedFirstCall) {
  ASSERT_TRUE(call(worked_first_call()));
  EXPECT_NEAR(st->qa[1], 5.6569e-6, 5e-11);
  EXPECT_EQ(st->nopartgba[1], 4e13);
  for (int i = 1; i <= 566; ++i) {
    ASSERT_EQ(st->orea[i], obound) << "plane " << i;
    ASSERT_EQ(st->orewid[i], 0.0) << "plane " << i;
    ASSERT_EQ(st->orepearl[i], 0.0) << "plane " << i;
  }
  for (int i = 567; i <= kinetics::iyplane; ++i) ASSERT_EQ(st->orea[i], 0.0) << "plane " << i;
  EXPECT_NEAR(st->vaext, 0.2262, 1e-13);
  EXPECT_EQ(r.vareal, st->vaext);  // the first increment is taken whole
  EXPECT_EQ(r.vtotferrite, r.vareal);
  EXPECT_NEAR(r.percentrans, 22.62, 1e-11);
  EXPECT_EQ(r.vwidreal, 0.0);
  EXPECT_EQ(r.vpearlreal, 0.0);
  EXPECT_EQ(r.varealinc, 0.0);
  EXPECT_EQ(r.vwidrealinc, 0.0);
  EXPECT_EQ(r.vpearlrealinc, 0.0);
}

// At the first call the plane and volume factors are 1: a plane takes its
// extended area and the fractions their extended volumes.
TEST_P(Bookkeeping, FirstCallTakesEveryIncrementWhole) {
  SimTransCall c = worked_first_call();
  c.via = 1e3;
  c.viinca = 1e9;
  c.para3 = 0.6;
  ASSERT_TRUE(call(c));
  const double qa = 0.4 * std::sqrt(1e-10 * 2.0);
  const double n_gb = 1e3 * 2.0 * obound;
  EXPECT_NEAR(st->orea[1], n_gb * pi * 9.0 * qa * qa, 1e-12 * st->orea[1]);
  const double r_inc = 0.6 * std::sqrt(1e-10 * 2.0);
  const double v_inc = 1e9 * 2.0 * (4.0 / 3.0) * pi * r_inc * r_inc * r_inc;
  EXPECT_NEAR(r.varealinc, v_inc, 1e-12 * v_inc);
  EXPECT_EQ(r.vareal, st->vaext);
  EXPECT_EQ(r.vtotferrite, r.vareal + r.varealinc);
}

// With no nucleation the heights grow, but no cohort holds a particle.
TEST_P(Bookkeeping, NoNucleationBooksNothing) {
  double pretime = 0.0;
  double dtime = 0.5;
  double last_qwid = 0.0;
  for (int n = 1; n <= 6; ++n) {
    SimTransCall c = step(n, pretime, dtime);
    c.para1 = 0.4;
    c.para3 = 0.6;
    c.diffusy = 1e-10;
    c.grwid = 1e-5;
    c.grpearl = 1e-6;
    ASSERT_TRUE(call(c));
    EXPECT_GT(st->qwid[1], last_qwid);
    last_qwid = st->qwid[1];
    pretime = c.time;
    dtime = dtime * 1.04;
  }
  EXPECT_GT(st->qa[1], st->qa[6]);
  const double results[] = {r.percentrans, r.vtotferrite, r.vareal, r.vwidreal,
                            r.vpearlreal, r.varealinc, r.vwidrealinc, r.vpearlrealinc};
  for (double x : results) EXPECT_EQ(x, 0.0);
  for (int i = 1; i <= kinetics::iyplane; ++i) {
    ASSERT_EQ(st->orea[i] + st->orewid[i] + st->orepearl[i], 0.0) << "plane " << i;
  }
}

// With no growth the heights stay 0 and no plane takes a sum, whatever the
// nucleation.
TEST_P(Bookkeeping, NoGrowthBooksNothing) {
  for (int n = 1; n <= 3; ++n) {
    SimTransCall c = step(n, n - 1.0, 1.0);
    c.via = 1e9;
    c.viwid = 1e9;
    c.vipearl = 1e9;
    c.viinca = 1e12;
    c.viincwid = 1e12;
    c.viincpearl = 1e12;
    c.diffusy = 1e-10;
    ASSERT_TRUE(call(c));
  }
  for (int m = 1; m <= 3; ++m) {
    EXPECT_EQ(st->qa[m], 0.0);
    EXPECT_EQ(st->qwid[m], 0.0);
    EXPECT_EQ(st->qpearl[m], 0.0);
  }
  EXPECT_EQ(st->orea[1] + st->orewid[1] + st->orepearl[1], 0.0);
  EXPECT_EQ(r.vtotferrite, 0.0);
  EXPECT_EQ(r.percentrans, 0.0);
}

// An empty plane over-filled in one step is shared in that step's
// proportions.
TEST_P(Bookkeeping, EmptyPlaneOverFilledTakesTheStepsProportions) {
  SimTransCall c = worked_first_call();
  c.vipearl = 1e9;
  c.grpearl = 2e-6;  // pearlite fronts at 4 µm
  ASSERT_TRUE(call(c));
  const double qa = st->qa[1];
  const double doexa = 4e13 * pi * (3.0 * qa) * (3.0 * qa);
  const double doexpearl = 4e13 * pi * 4e-6 * 4e-6;
  ASSERT_GT(doexa + doexpearl, obound);
  EXPECT_NEAR(st->orea[1], obound * doexa / (doexa + doexpearl), 1e-9);
  EXPECT_NEAR(st->orepearl[1], obound * doexpearl / (doexa + doexpearl), 1e-9);
  EXPECT_NEAR(st->orea[1] + st->orepearl[1], obound, 1e-9);
  EXPECT_EQ(st->orea[450], obound);  // above the pearlite fronts: allotriomorphs alone
  EXPECT_EQ(st->orepearl[450], 0.0);
}

// A partly covered plane over-filled is shared in the proportions it had
// before the step; a full plane then gains nothing.
TEST_P(Bookkeeping, PartlyCoveredPlaneKeepsItsProportions) {
  SimTransCall c1 = worked_first_call();
  c1.via = 1e6;
  c1.viwid = 1e9;
  c1.grwid = 1e-6;
  ASSERT_TRUE(call(c1));
  const double a1 = st->orea[1];
  const double w1 = st->orewid[1];
  ASSERT_GT(a1, 0.0);
  ASSERT_GT(w1, 0.0);
  ASSERT_LT(a1 + w1, obound / 100);

  SimTransCall c2 = step(2, 2.0, 2.0);
  c2.para1 = 0.4;
  c2.diffusy = 1e-10;
  c2.vipearl = 1e12;  // 4e16·π·(2 µm)² ≈ 5e5 on plane 1
  c2.grpearl = 1e-6;
  ASSERT_TRUE(call(c2));
  EXPECT_EQ(st->orepearl[1], 0.0);
  EXPECT_NEAR(st->orea[1], obound * a1 / (a1 + w1), 1e-9);
  EXPECT_NEAR(st->orewid[1], obound * w1 / (a1 + w1), 1e-9);

  const double a2 = st->orea[1];
  const double w2 = st->orewid[1];
  SimTransCall c3 = step(3, 4.0, 2.0);
  c3.para1 = 0.4;
  c3.diffusy = 1e-10;
  c3.via = 1e9;
  c3.vipearl = 1e12;
  c3.grpearl = 1e-6;
  ASSERT_TRUE(call(c3));
  EXPECT_NEAR(st->orea[1], a2, 1e-9);
  EXPECT_NEAR(st->orewid[1], w2, 1e-9);
  EXPECT_EQ(st->orepearl[1], 0.0);
}

// A cohort adds its growth over the step on the planes it had reached, and
// its whole section on the planes it reaches for the first time.
TEST_P(Bookkeeping, FirstReachAddsTheWholeSection) {
  SimTransCall c1 = worked_first_call();
  c1.via = 1e6;  // 4e10 allotriomorphs per m³: no plane near full
  ASSERT_TRUE(call(c1));
  const double qa1 = st->qa[1];
  ASSERT_GE(qa1, st->y[566]);
  ASSERT_LT(qa1, st->y[567]);
  const double before566 = st->orea[566];
  const double before100 = st->orea[100];

  SimTransCall c2 = step(2, 2.0, 2.0);
  c2.para1 = 0.4;
  c2.diffusy = 1e-10;
  ASSERT_TRUE(call(c2));
  const double n = 4e10;
  const double qa2 = qa1 + 0.5 * 0.4 * 1e-5 / std::sqrt(2.0) * 2.0;
  EXPECT_NEAR(st->qa[1], qa2, 1e-18);
  const double growth = n * pi * (3.0 * 0.4) * (3.0 * 0.4) * 1e-10 * 2.0;
  const double whole = n * pi * (3.0 * qa2) * (3.0 * qa2);
  ASSERT_GT(whole, 2.0 * growth);
  for (double before : {before100, before566}) {
    ASSERT_GT(before, 0.0);
  }
  EXPECT_NEAR(st->orea[100], before100 + growth * (1.0 - before100 / obound), 1e-11);
  EXPECT_NEAR(st->orea[566], before566 + growth * (1.0 - before566 / obound), 1e-11);
  EXPECT_NEAR(st->orea[567], whole, 1e-11);
  EXPECT_NEAR(st->orea[849], whole, 1e-11);
  EXPECT_EQ(st->orea[850], 0.0);  // y = 8.49 µm, above qa2 = 8.485 µm
}

// Plates and pearlite count on every plane below their tips, the planes
// inside the boundary layer of the earlier cohorts included.
TEST_P(Bookkeeping, PlatesAndPearliteCountBelowTheBoundaryLayer) {
  ASSERT_TRUE(call(worked_first_call()));
  SimTransCall c2 = step(2, 2.0, 2.0);
  c2.para1 = 0.4;
  c2.diffusy = 1e-10;
  c2.viwid = 1e6;
  c2.grwid = 1e-6;
  c2.vipearl = 1e6;
  c2.grpearl = 1e-6;
  ASSERT_TRUE(call(c2));
  const double layer = 0.2262 / obound;  // 11.3 µm
  EXPECT_NEAR(st->extthick[2], layer, 1e-16);
  EXPECT_NEAR(st->qwid[2], layer + 2e-6, 1e-16);
  const double n = 1e6 * 2.0 * obound;
  // plane 900 (y = 8.99 µm): inside the layer, above the allotriomorphs
  ASSERT_LT(st->y[900], layer);
  ASSERT_GT(st->y[900], st->qa[1]);
  EXPECT_NEAR(st->orewid[900], n * 0.05 * 2e-6 * 2e-6, 1e-14);
  EXPECT_NEAR(st->orepearl[900], n * pi * 2e-6 * 2e-6, 1e-14);
  EXPECT_EQ(st->orea[900], 0.0);
  // plane 1: full of allotriomorphs, takes nothing
  EXPECT_EQ(st->orea[1], obound);
  EXPECT_EQ(st->orewid[1], 0.0);
  // plane 1004 (y = 13 µm) lies below the tips at 13.31 µm, plane 1005 above
  EXPECT_GT(st->orewid[1004], 0.0);
  EXPECT_EQ(st->orewid[1005], 0.0);
}

// The six fractions share one untransformed fraction, which is not capped:
// extended increments beyond it take the total above 1.
TEST_P(Bookkeeping, TotalIsNotCappedAtOne) {
  SimTransCall c = step(1, 0.0, 2.0);
  c.viinca = 3e14;
  c.para3 = 0.6;
  c.diffusy = 1e-10;
  ASSERT_TRUE(call(c));
  EXPECT_GT(r.vtotferrite, 1.0);
  EXPECT_GT(r.percentrans, 100.0);
  EXPECT_EQ(r.vtotferrite, r.varealinc);
}

// A height past the last plane: the message and a pause that does not wait
// without a terminal, in every step from then on; the planes up to the last
// still take their areas.
TEST_P(Bookkeeping, HeightPastTheLastPlane) {
  SimTransCall c1 = step(1, 0.0, 1.0);
  c1.viwid = 1e3;
  c1.grwid = 0.0099;  // tips at 9.9 mm
  EXPECT_EQ(call_seen(c1), "");
  EXPECT_EQ(st->orewid[2891], 0.0);

  SimTransCall c2 = step(2, 1.0, 1.0);
  c2.viwid = 1e3;
  c2.grwid = 0.0002;  // cohort 1 at 10.1 mm
  EXPECT_EQ(call_seen(c2), "YEND TOO SMALL - ERROR !\n");
  EXPECT_GT(st->orewid[2891], 0.0);
  EXPECT_GT(r.vwidreal, 0.0);

  SimTransCall c3 = step(3, 2.0, 1.0);  // no growth: the heights stay beyond
  EXPECT_EQ(call_seen(c3), "YEND TOO SMALL - ERROR !\n");
}

// Cohort 4001 is the last the tables hold; a step beyond is refused with a
// message and changes nothing.
TEST_P(Bookkeeping, StepBeyondTheCohortTablesIsRefused) {
  ASSERT_TRUE(call(worked_first_call()));
  ASSERT_TRUE(call(step(kinetics::max_cohorts, 2.0, 2.0)));
  const SimTransResult kept = r;
  const auto tables = std::make_unique<SimTrans>(*st);
  for (int i2 : {kinetics::max_cohorts + 1, 0, -5}) {
    testing::internal::CaptureStdout();
    const bool booked = call(step(i2, 4.0, 2.0));
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "BOOKKEEPING HOLDS 4001 NUCLEATION COHORTS - STEP " + std::to_string(i2) +
                  " NOT BOOKED\n");
    EXPECT_FALSE(booked);
  }
  EXPECT_EQ(std::memcmp(&kept, &r, sizeof r), 0);
  EXPECT_EQ(std::memcmp(tables->orea.data(), st->orea.data(), sizeof st->orea), 0);
  EXPECT_EQ(std::memcmp(tables->qa.data(), st->qa.data(), sizeof st->qa), 0);
}

// ---------------------------------------------------------------------------
// Fast order against plain order

// First element at which two tables differ in their bits, or -1.
template <int N>
int first_difference(const plat::OneBased<double, N>& a, const plat::OneBased<double, N>& b) {
  for (int i = 1; i <= N; ++i) {
    if (std::memcmp(&a[i], &b[i], sizeof(double)) != 0) return i;
  }
  return -1;
}

testing::AssertionResult same_bookkeeping(const SimTrans& f, const SimTrans& p) {
  struct Table {
    const char* name;
    int where;
  };
  const Table tables[] = {
      {"y", first_difference(f.y, p.y)},
      {"orea", first_difference(f.orea, p.orea)},
      {"orewid", first_difference(f.orewid, p.orewid)},
      {"orepearl", first_difference(f.orepearl, p.orepearl)},
      {"preorea", first_difference(f.preorea, p.preorea)},
      {"preorewid", first_difference(f.preorewid, p.preorewid)},
      {"preorepearl", first_difference(f.preorepearl, p.preorepearl)},
      {"timeofnucl", first_difference(f.timeofnucl, p.timeofnucl)},
      {"nopartgba", first_difference(f.nopartgba, p.nopartgba)},
      {"nopartgbwid", first_difference(f.nopartgbwid, p.nopartgbwid)},
      {"nopartgbpearl", first_difference(f.nopartgbpearl, p.nopartgbpearl)},
      {"nopartinca", first_difference(f.nopartinca, p.nopartinca)},
      {"nopartincwid", first_difference(f.nopartincwid, p.nopartincwid)},
      {"nopartincpearl", first_difference(f.nopartincpearl, p.nopartincpearl)},
      {"qa", first_difference(f.qa, p.qa)},
      {"qwid", first_difference(f.qwid, p.qwid)},
      {"qpearl", first_difference(f.qpearl, p.qpearl)},
      {"preqa", first_difference(f.preqa, p.preqa)},
      {"preqwid", first_difference(f.preqwid, p.preqwid)},
      {"preqpearl", first_difference(f.preqpearl, p.preqpearl)},
      {"extthick", first_difference(f.extthick, p.extthick)},
  };
  for (const Table& t : tables) {
    if (t.where >= 0) return testing::AssertionFailure() << t.name << "(" << t.where << ") differs";
  }
  const double kept_f[] = {f.v, f.vaext, f.vwidext, f.vpearlext};
  const double kept_p[] = {p.v, p.vaext, p.vwidext, p.vpearlext};
  if (std::memcmp(kept_f, kept_p, sizeof kept_f) != 0) {
    return testing::AssertionFailure() << "kept volumes differ";
  }
  return testing::AssertionSuccess();
}

struct Replay {
  const char* name;
  std::vector<SimTransCall> calls;
  bool past_last_plane;  // a height passes the last plane at some step
};

// Equal steps with plate tips that pass the last plane midway: every plane
// takes a sum in most steps.
std::vector<SimTransCall> far_reaching_sequence() {
  std::vector<SimTransCall> calls;
  for (int n = 1; n <= 120; ++n) {
    SimTransCall c = step(n, 2.0 * (n - 1), 2.0);
    c.diffusy = 1e-11;
    c.para1 = 0.4;
    c.para3 = 0.6;
    c.grwid = 5e-5;
    c.grpearl = 2e-6;
    c.via = 1e8;
    c.viwid = 20.0;
    c.vipearl = 10.0;
    c.viinca = 1e6;
    c.viincwid = 10.0;
    c.viincpearl = 100.0;
    calls.push_back(c);
  }
  return calls;
}

// The mixed run with one step's value replaced after the first planes have
// filled: a non-finite or negative term must reach the full planes as in
// the plain order.
std::vector<SimTransCall> mixed_with(int at, double SimTransCall::*field, double value) {
  std::vector<SimTransCall> calls = test_support::mixed_sequence(200);
  calls[at - 1].*field = value;
  return calls;
}

std::vector<Replay> replays() {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  return {
      {"mixed 500-step cooling run", test_support::mixed_sequence(500), false},
      {"plate tips past the last plane", far_reaching_sequence(), true},
      {"infinite plate growth in step 150", mixed_with(150, &SimTransCall::grwid, inf), true},
      {"diffusivity not a number in step 150", mixed_with(150, &SimTransCall::diffusy, nan), false},
      {"negative pearlite nucleation in step 150", mixed_with(150, &SimTransCall::vipearl, -1e3),
       false},
      {"infinite boundary nucleation in step 150", mixed_with(150, &SimTransCall::via, inf), false},
  };
}

TEST(BookkeepingOrders, FastEqualsPlainBitForBit) {
  NoTerminal no_terminal;
  for (const Replay& replay : replays()) {
    SCOPED_TRACE(replay.name);
    auto fast = std::make_unique<SimTrans>();
    auto plain = std::make_unique<SimTrans>();
    fast->order = SimOrder::fast;
    plain->order = SimOrder::plain;
    SimTransResult rf;
    SimTransResult rp;
    int full_planes = 0;
    std::string seen_fast;
    std::string seen_plain;
    for (const SimTransCall& c : replay.calls) {
      testing::internal::CaptureStdout();
      const bool booked_fast = test_support::replay_call(*fast, c, rf);
      std::fflush(stdout);
      seen_fast += testing::internal::GetCapturedStdout();
      testing::internal::CaptureStdout();
      const bool booked_plain = test_support::replay_call(*plain, c, rp);
      std::fflush(stdout);
      seen_plain += testing::internal::GetCapturedStdout();
      ASSERT_TRUE(booked_fast && booked_plain);
      ASSERT_EQ(std::memcmp(&rf, &rp, sizeof rf), 0) << "results of step " << c.i2;
      ASSERT_TRUE(same_bookkeeping(*fast, *plain)) << "step " << c.i2;
      if (fast->orea[1] + fast->orewid[1] + fast->orepearl[1] >= c.obound) ++full_planes;
    }
    EXPECT_GT(full_planes, 0);  // the first plane fills at some step
    EXPECT_EQ(seen_fast, seen_plain);
    EXPECT_EQ(seen_fast.empty(), !replay.past_last_plane);
  }
}

// The mixed run has what the replay is meant to exercise: all three phases
// from boundaries and inclusions, full planes and growing cohorts, and no
// height beyond the last plane.
TEST(BookkeepingOrders, MixedRunHasAllThreePhases) {
  auto st = std::make_unique<SimTrans>();
  SimTransResult r;
  testing::internal::CaptureStdout();
  bool booked = true;
  for (const SimTransCall& c : test_support::mixed_sequence(500)) {
    booked = test_support::replay_call(*st, c, r) && booked;
  }
  std::fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  ASSERT_TRUE(booked);
  const double fractions[] = {r.vareal,    r.vwidreal,    r.vpearlreal,
                              r.varealinc, r.vwidrealinc, r.vpearlrealinc};
  for (double x : fractions) EXPECT_GT(x, 1e-6);
  EXPECT_LT(r.vtotferrite, 1.0);
  int full = 0;
  for (int i = 1; i <= kinetics::iyplane; ++i) {
    if (st->orea[i] + st->orewid[i] + st->orepearl[i] >= 2e4) ++full;
  }
  EXPECT_GT(full, 100);
  EXPECT_GT(st->qwid[1], st->y[1991]);  // tips in the widest spacing
}

}  // namespace
