#include "kinetics/simtrans.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "kinetics/constants.hpp"
#include "platform/program.hpp"
#include "platform/textio.hpp"

namespace kinetics {

namespace {

// A cohort is new in a step while its age at the start of the step is below
// this fraction of the step length.
constexpr double newage = 1e-6;

// Cohort terms. Each product is taken factor by factor from left to right;
// a factor such as 2π or 4π/3 is formed first. The two orders of the plane
// sums call these same routines, so that every term is the same number.

// Extended volume of the inclusion particles of one cohort of count n: the
// whole volume at age dtime for a new cohort, else its growth over the step
// at age s. p3c = para3³, d15 = D^1.5, g3 = (growth rate)³.
double inc_whole_a(double n, double pi43, double p3c, double d15, double dtime) {
  return n * pi43 * p3c * d15 * std::pow(dtime, 1.5);
}
double inc_growth_a(double n, double pi43, double p3c, double d15, double s, double dtime) {
  return n * pi43 * 1.5 * p3c * d15 * std::sqrt(s) * dtime;
}
double inc_whole_wid(double n, double arwid, double g3, double dtime) {
  return n * arwid * g3 * (dtime * dtime * dtime);
}
double inc_growth_wid(double n, double arwid, double g3, double s, double dtime) {
  return n * 3.0 * arwid * g3 * (s * s) * dtime;
}
double inc_whole_pearl(double n, double pi43, double g3, double dtime) {
  return n * pi43 * g3 * (dtime * dtime * dtime);
}
double inc_growth_pearl(double n, double pi43, double g3, double s, double dtime) {
  return n * pi43 * 3.0 * g3 * (s * s) * dtime;
}

// Extended section area on a plane of the boundary particles of one cohort
// of count n: the whole section when the cohort first reaches the plane (or
// is new), else the growth of the section over the step at age s.
// Allotriomorphs are discs of radius ar·qa; plates have the section
// arwid·(height above the layer)²; pearlite nodules are discs.
double gb_whole_a(double n, double pi, double ar, double qa) {
  const double r = ar * qa;
  return n * pi * (r * r);
}
double gb_growth_a(double n, double pi, double ar, double para1, double diffusy, double dtime) {
  const double r = ar * para1;
  return n * pi * (r * r) * diffusy * dtime;
}
double gb_whole_wid(double n, double arwid, double qwid, double extthick) {
  const double h = qwid - extthick;
  return n * arwid * (h * h);
}
double gb_growth_wid(double n, double arwid, double grwid, double s, double dtime) {
  return n * 2.0 * arwid * (grwid * grwid) * s * dtime;
}
double gb_whole_pearl(double n, double pi, double arpearl, double qpearl, double extthick) {
  const double r = arpearl * (qpearl - extthick);
  return n * pi * (r * r);
}
double gb_growth_pearl(double n, double pi, double arpearl, double grpearl, double s,
                       double dtime) {
  return n * (2.0 * pi) * (arpearl * arpearl) * (grpearl * grpearl) * s * dtime;
}

// Real area increments of plane i from its extended ones, with the plane's
// untransformed fraction taken before the increment (the whole increment at
// the first call); an over-full plane is shared out in the proportions saved
// before the increment, or in its current ones when nothing was saved.
void book_plane(SimTrans& st, int i, bool first, double obound, double doexa, double doexwid,
                double doexpearl) {
  double& orea = st.orea[i];
  double& orewid = st.orewid[i];
  double& orepearl = st.orepearl[i];
  const double sum = orea + orewid + orepearl;
  double dorea = doexa;
  double dorewid = doexwid;
  double dorepearl = doexpearl;
  if (!first) {
    const double fracobut = (sum >= obound) ? 0.0 : 1.0 - sum / obound;
    dorea = doexa * fracobut;
    dorewid = doexwid * fracobut;
    dorepearl = doexpearl * fracobut;
  }
  if (sum <= obound) {
    st.preorea[i] = orea;
    st.preorewid[i] = orewid;
    st.preorepearl[i] = orepearl;
  }
  orea = orea + dorea;
  orewid = orewid + dorewid;
  orepearl = orepearl + dorepearl;
  if (orea + orewid + orepearl > obound) {
    double fa = 0.0;
    double fwid = 0.0;
    double fpearl = 0.0;
    const double saved = st.preorea[i] + st.preorepearl[i] + st.preorewid[i];
    if (saved > 0.0) {
      fa = st.preorea[i] / saved;
      fwid = st.preorewid[i] / saved;
      fpearl = st.preorepearl[i] / saved;
    } else {
      const double now = orea + orepearl + orewid;
      fa = orea / now;
      fwid = orewid / now;
      fpearl = orepearl / now;
    }
    orea = fa * obound;
    orewid = fwid * obound;
    orepearl = fpearl * obound;
  }
}

// The step's values that the plane terms take.
struct Step {
  double pi;
  double pretime;
  double dtime;
  double para1;
  double diffusy;
  double grwid;
  double grpearl;
  double ar;
  double arwid;
  double arpearl;
  double obound;
};

// Plain order: plane by plane, each plane's cohort sum in ascending cohort
// order, the terms taken where they arise.
void plane_sums_plain(SimTrans& st, int n, bool first, double maxhgt, const Step& k) {
  for (int i = 1; i <= iyplane; ++i) {
    double doexa = 0.0;
    double doexwid = 0.0;
    double doexpearl = 0.0;
    const double yi = st.y[i];
    if (maxhgt > yi) {
      for (int m = 1; m <= n; ++m) {
        const double s = k.pretime - st.timeofnucl[m];
        const bool isnew = s < newage * k.dtime;
        if (st.qa[m] >= yi) {
          if (st.preqa[m] < yi || isnew) {
            doexa = doexa + gb_whole_a(st.nopartgba[m], k.pi, k.ar, st.qa[m]);
          } else {
            doexa = doexa + gb_growth_a(st.nopartgba[m], k.pi, k.ar, k.para1, k.diffusy, k.dtime);
          }
        }
        if (st.qwid[m] >= yi) {
          if (st.preqwid[m] < yi || isnew) {
            doexwid = doexwid +
                      gb_whole_wid(st.nopartgbwid[m], k.arwid, st.qwid[m], st.extthick[m]);
          } else {
            doexwid = doexwid + gb_growth_wid(st.nopartgbwid[m], k.arwid, k.grwid, s, k.dtime);
          }
        }
        if (st.qpearl[m] >= yi) {
          if (st.preqpearl[m] < yi || isnew) {
            doexpearl = doexpearl + gb_whole_pearl(st.nopartgbpearl[m], k.pi, k.arpearl,
                                                   st.qpearl[m], st.extthick[m]);
          } else {
            doexpearl = doexpearl + gb_growth_pearl(st.nopartgbpearl[m], k.pi, k.arpearl,
                                                    k.grpearl, s, k.dtime);
          }
        }
      }
    }
    book_plane(st, i, first, k.obound, doexa, doexwid, doexpearl);
  }
}

// The plane nearest below distance h by the spacings of the grid; only a
// starting point for the search below.
int plane_near(double h) {
  if (!(h > 0.0)) return 0;
  const double top_small = (inosma - 1) * dysma;
  const double top_medium = top_small + inomed * dymed;
  double i = 0.0;
  if (h <= top_small) {
    i = 1.0 + h * (1.0 / dysma);
  } else if (h <= top_medium) {
    i = inosma + (h - top_small) * (1.0 / dymed);
  } else {
    i = (inosma + inomed) + std::min((h - top_medium) * (1.0 / dylar), double(inolar));
  }
  return int(i);
}

// Number of planes 1 to `count` on which `holds` is true, for a test that
// holds on a leading run of planes (y grows with the plane number). The
// search starts at the plane near h and walks to the end of the run.
template <class Holds>
int leading_planes(const PlaneTable& y, int count, double h, Holds holds) {
  int i = std::clamp(plane_near(h), 0, count);
  while (i < count && holds(y[i + 1])) ++i;
  while (i > 0 && !holds(y[i])) --i;
  return i;
}

// a[first..last] += term, element by element.
void add_to_segments(double* a, int first, int last, double term) {
  int t = first;
  for (; t + 3 <= last; t += 4) {
    a[t] += term;
    a[t + 1] += term;
    a[t + 2] += term;
    a[t + 3] += term;
  }
  for (; t <= last; ++t) a[t] += term;
}

// Largest sum of terms for which no partial sum of a plane can overflow.
constexpr double safe_total = 1e300;

// Fast order of one phase's plane sums. A cohort adds one constant term on
// every plane between two of its heights: its growth term on the planes up
// to its height before the step, its whole section above them up to its
// present height (the whole section on all of them when it is new). The
// cohorts are taken in ascending order, each adding its term to the planes
// of its runs, so every plane gets the same terms in the same order as in
// the plain order. Planes between two consecutive run ends get the same
// sum; it is formed once for each such segment. A term of exactly zero is
// left out: a sum starts at +0 and is never -0, so adding zero leaves it as
// it is. Planes 1 to `full` are full: their real increment is the sum times
// exactly 0, which is +0 for every finite sum that is not negative. Their
// sums are left out as well when no term of the phase is negative and the
// terms' total is finite, far below overflow. `reached` = the planes below
// the highest height, the only ones summed.
template <class Whole, class Growth>
void phase_sums(SimTransWork& w, const PlaneTable& y, int reached,
                int full, int n, const CohortTable& q,
                const CohortTable& preq, Whole whole, Growth growth,
                PlaneTable& doex) {
  int nranges = 0;
  bool negative = false;
  double total = 0.0;  // not a number or infinite as soon as a term is
  auto take = [&](int lo, int hi, double term) {
    if (hi <= lo || term == 0.0) return;
    if (term < 0.0) negative = true;
    total += term;
    w.ranges[nranges++] = {lo, hi, term};
  };
  for (int m = 1; m <= n; ++m) {
    const bool isnew = w.isnew[m] != 0;
    const double t_whole = whole(m);
    const double t_growth = isnew ? 0.0 : growth(m);
    if (t_whole == 0.0 && t_growth == 0.0) continue;
    const double qm = q[m];
    const int top = leading_planes(y, reached, qm, [qm](double yi) { return qm >= yi; });
    if (top == 0) continue;
    if (isnew) {
      take(0, top, t_whole);
    } else {
      const double pm = preq[m];
      const int below = leading_planes(y, reached, pm, [pm](double yi) { return !(pm < yi); });
      take(0, std::min(below, top), t_growth);
      take(below, top, t_whole);
    }
  }
  const int start = (!negative && total <= safe_total) ? full : 0;

  // Segment ends: the first summed plane's predecessor, the last summed
  // plane, and the ends of every run.
  w.cut[start] = 1;
  w.cut[reached] = 1;
  for (int r = 0; r < nranges; ++r) {
    SimTransWork::Range& run = w.ranges[r];
    run.lo = std::max(run.lo, start);
    if (run.hi <= run.lo) continue;
    w.cut[run.lo] = 1;
    w.cut[run.hi] = 1;
  }
  int nseg = 0;
  for (int x = start; x <= reached; ++x) {
    if (w.cut[x] == 0) continue;
    w.cut[x] = 0;
    w.rank[x] = nseg;
    w.segend[nseg] = x;
    w.segsum[nseg] = 0.0;
    ++nseg;
  }
  for (int r = 0; r < nranges; ++r) {
    const SimTransWork::Range& run = w.ranges[r];
    if (run.hi <= run.lo) continue;
    add_to_segments(w.segsum.data(), w.rank[run.lo] + 1, w.rank[run.hi], run.term);
  }
  for (int i = 1; i <= start; ++i) doex[i] = 0.0;
  for (int t = 1; t < nseg; ++t) {
    for (int i = w.segend[t - 1] + 1; i <= w.segend[t]; ++i) doex[i] = w.segsum[t];
  }
  for (int i = reached + 1; i <= iyplane; ++i) doex[i] = 0.0;
}

// Fast order of the plane sums, then every plane booked as in the plain order.
void plane_sums_fast(SimTrans& st, int n, bool first, double maxhgt, const Step& k) {
  SimTransWork& w = st.work;
  for (int m = 1; m <= n; ++m) {
    w.age[m] = k.pretime - st.timeofnucl[m];
    w.isnew[m] = (w.age[m] < newage * k.dtime) ? 1 : 0;
  }
  const int reached =
      leading_planes(st.y, iyplane, maxhgt, [maxhgt](double yi) { return maxhgt > yi; });
  int full = 0;
  if (!first) {
    while (full < reached &&
           st.orea[full + 1] + st.orewid[full + 1] + st.orepearl[full + 1] >= k.obound) {
      ++full;
    }
  }
  phase_sums(
      w, st.y, reached, full, n, st.qa, st.preqa,
      [&](int m) { return gb_whole_a(st.nopartgba[m], k.pi, k.ar, st.qa[m]); },
      [&](int m) { return gb_growth_a(st.nopartgba[m], k.pi, k.ar, k.para1, k.diffusy, k.dtime); },
      w.doexa);
  phase_sums(
      w, st.y, reached, full, n, st.qwid, st.preqwid,
      [&](int m) { return gb_whole_wid(st.nopartgbwid[m], k.arwid, st.qwid[m], st.extthick[m]); },
      [&](int m) { return gb_growth_wid(st.nopartgbwid[m], k.arwid, k.grwid, w.age[m], k.dtime); },
      w.doexwid);
  phase_sums(
      w, st.y, reached, full, n, st.qpearl, st.preqpearl,
      [&](int m) {
        return gb_whole_pearl(st.nopartgbpearl[m], k.pi, k.arpearl, st.qpearl[m], st.extthick[m]);
      },
      [&](int m) {
        return gb_growth_pearl(st.nopartgbpearl[m], k.pi, k.arpearl, k.grpearl, w.age[m], k.dtime);
      },
      w.doexpearl);
  for (int i = 1; i <= iyplane; ++i) {
    book_plane(st, i, first, k.obound, w.doexa[i], w.doexwid[i], w.doexpearl[i]);
  }
}

// Width of the interval that ends at plane i: the spacing of its group.
double interval_width(int i) {
  if (i <= inosma) return dysma;
  if (i <= inosma + inomed) return dymed;
  return dylar;
}

}  // namespace

bool qev_sim_trans(SimTrans& st, const SimTransCall& call, SimTransResult& result) {
  // the step's inputs and the fractions carried from step to step, by the model's names
  const int i2 = call.i2;
  const double pretime = call.pretime;
  const double dtime = call.dtime;
  const double para1 = call.para1;
  const double para3 = call.para3;
  const double diffusy = call.diffusy;
  const double grwid = call.grwid;
  const double grpearl = call.grpearl;
  const double ar = call.ar;
  const double arwid = call.arwid;
  const double arpearl = call.arpearl;
  const double viinca = call.viinca;
  const double viincwid = call.viincwid;
  const double viincpearl = call.viincpearl;
  const double via = call.via;
  const double viwid = call.viwid;
  const double vipearl = call.vipearl;
  const double voltot = call.voltot;
  const double obound = call.obound;
  double& percentrans = result.percentrans;
  double& vtotferrite = result.vtotferrite;
  double& vareal = result.vareal;
  double& vwidreal = result.vwidreal;
  double& vpearlreal = result.vpearlreal;
  double& varealinc = result.varealinc;
  double& vwidrealinc = result.vwidrealinc;
  double& vpearlrealinc = result.vpearlrealinc;
  if (i2 < 1 || i2 > max_cohorts) {
    plat::screen().line("BOOKKEEPING HOLDS " + std::to_string(max_cohorts) +
                        " NUCLEATION COHORTS - STEP " + std::to_string(i2) + " NOT BOOKED");
    return false;
  }
  const double pi = pi_kinetics;
  const int n = i2;
  const bool first = (n == 1);

  // 1. The unit volume and the plane grid.
  if (first) {
    st.v = 1.0;
    for (int i = 1; i <= inosma; ++i) st.y[i] = (i - 1) * dysma;
    for (int i = inosma + 1; i <= inosma + inomed; ++i) {
      st.y[i] = st.y[inosma] + (i - inosma) * dymed;
    }
    for (int i = inosma + inomed + 1; i <= iyplane; ++i) {
      st.y[i] = st.y[inosma + inomed] + (i - (inosma + inomed)) * dylar;
    }
  }

  // 2. The new cohort's birth and its particles at inclusions.
  st.timeofnucl[n] = pretime;
  st.nopartinca[n] = viinca * dtime * st.v;
  st.nopartincwid[n] = viincwid * dtime * st.v;
  st.nopartincpearl[n] = viincpearl * dtime * st.v;

  // 3. Extended volume increments of the inclusion particles.
  const double pi43 = 4.0 * pi / 3.0;
  const double p3c = para3 * para3 * para3;
  const double d15 = std::pow(diffusy, 1.5);
  const double gwid3 = grwid * grwid * grwid;
  const double gpearl3 = grpearl * grpearl * grpearl;
  double dinca = 0.0;
  double dincwid = 0.0;
  double dincpearl = 0.0;
  for (int m = 1; m <= n; ++m) {
    const double s = pretime - st.timeofnucl[m];
    if (s < newage * dtime) {
      dinca = dinca + inc_whole_a(st.nopartinca[m], pi43, p3c, d15, dtime);
      dincwid = dincwid + inc_whole_wid(st.nopartincwid[m], arwid, gwid3, dtime);
      dincpearl = dincpearl + inc_whole_pearl(st.nopartincpearl[m], pi43, gpearl3, dtime);
    } else {
      dinca = dinca + inc_growth_a(st.nopartinca[m], pi43, p3c, d15, s, dtime);
      dincwid = dincwid + inc_growth_wid(st.nopartincwid[m], arwid, gwid3, s, dtime);
      dincpearl = dincpearl + inc_growth_pearl(st.nopartincpearl[m], pi43, gpearl3, s, dtime);
    }
  }

  // 4. The new cohort's particles at boundaries, born on top of the boundary
  // layer that the earlier cohorts have formed.
  st.nopartgba[n] = via * dtime * obound;
  st.nopartgbwid[n] = viwid * dtime * obound;
  st.nopartgbpearl[n] = vipearl * dtime * obound;
  st.extthick[n] = (st.vaext + st.vwidext + st.vpearlext) / obound;

  // 5. Heights of every cohort after the step.
  for (int m = 1; m <= n; ++m) {
    const double s = pretime - st.timeofnucl[m];
    if (s < newage * dtime) {
      st.preqa[m] = 0.0;
      st.preqwid[m] = 0.0;
      st.preqpearl[m] = 0.0;
      st.qa[m] = para1 * std::sqrt(diffusy) * std::sqrt(dtime);
      st.qwid[m] = grwid * dtime + st.extthick[n];
      st.qpearl[m] = grpearl * dtime + st.extthick[n];
    } else {
      st.preqa[m] = st.qa[m];
      st.preqwid[m] = st.qwid[m];
      st.preqpearl[m] = st.qpearl[m];
      st.qa[m] = st.qa[m] + 0.5 * para1 * std::sqrt(diffusy) * std::pow(s, -0.5) * dtime;
      st.qwid[m] = st.qwid[m] + grwid * dtime;
      st.qpearl[m] = st.qpearl[m] + grpearl * dtime;
    }
  }

  // 6. The highest height.
  double maxqa = 0.0;
  double maxqwid = 0.0;
  double maxqpearl = 0.0;
  for (int m = 1; m <= n; ++m) {
    if (st.qa[m] > maxqa) maxqa = st.qa[m];
    if (st.qwid[m] > maxqwid) maxqwid = st.qwid[m];
    if (st.qpearl[m] > maxqpearl) maxqpearl = st.qpearl[m];
  }
  double maxhgt = maxqa;
  if (maxqwid > maxhgt) maxhgt = maxqwid;
  if (maxqpearl > maxhgt) maxhgt = maxqpearl;
  if (maxhgt > yend) plat::pause("YEND TOO SMALL - ERROR !");

  // 7. Extended and real area increments on every plane.
  const Step k{pi, pretime, dtime, para1, diffusy, grwid, grpearl, ar, arwid, arpearl, obound};
  if (st.order == SimOrder::plain) {
    plane_sums_plain(st, n, first, maxhgt, k);
  } else {
    plane_sums_fast(st, n, first, maxhgt, k);
  }

  // 8. Boundary-nucleated volumes: the real areas integrated over y by the
  // trapezoidal rule, with the volume weights 2 for allotriomorphs and
  // pearlite and 1 for plates.
  const double prevaext = st.vaext;
  const double prevwidext = st.vwidext;
  const double prevpearlext = st.vpearlext;
  double suma = 0.0;
  double sumwid = 0.0;
  double sumpearl = 0.0;
  for (int i = 2; i <= iyplane; ++i) {
    const double h = interval_width(i);
    suma = suma + h * (st.orea[i - 1] + st.orea[i]) / 2.0;
    sumwid = sumwid + h * (st.orewid[i - 1] + st.orewid[i]) / 2.0;
    sumpearl = sumpearl + h * (st.orepearl[i - 1] + st.orepearl[i]) / 2.0;
  }
  st.vaext = 2.0 * suma;
  st.vwidext = 1.0 * sumwid;
  st.vpearlext = 2.0 * sumpearl;

  // 9. Their increments over the step.
  double dva = st.vaext;
  double dvwid = st.vwidext;
  double dvpearl = st.vpearlext;
  if (!first) {
    dva = st.vaext - prevaext;
    dvwid = st.vwidext - prevwidext;
    dvpearl = st.vpearlext - prevpearlext;
  }

  // 10. Real volumes, all six sharing the untransformed fraction at the
  // start of the step.
  const double fracut =
      1.0 - (varealinc + vareal + vpearlrealinc + vpearlreal + vwidrealinc + vwidreal) / st.v;
  varealinc = varealinc + dinca * fracut;
  vwidrealinc = vwidrealinc + dincwid * fracut;
  vpearlrealinc = vpearlrealinc + dincpearl * fracut;
  vareal = vareal + dva * fracut;
  vwidreal = vwidreal + dvwid * fracut;
  vpearlreal = vpearlreal + dvpearl * fracut;

  // 11. Totals.
  vtotferrite = (vwidreal + vwidrealinc) + (vareal + varealinc) + (vpearlreal + vpearlrealinc);
  percentrans = 100.0 * vtotferrite / voltot;
  return true;
}

}  // namespace kinetics
