// Martensite formed on cooling the austenite left after bainite, by two
// models, and the Vickers hardness of the mixture. Temperatures in deg C
// (only the undercooling Ms - T enters); fractions are volume fractions.
#pragma once

namespace bainite {

// Residual of the martensite relation -ln(1 - v)/v - 1 = m·(ms - t), with
// m = 0.0029 per K: -ln(1 - v)/v - m·(ms - t) - 1.
double gmart(double v, double ms, double t);

// Derivative of gmart against the fraction v.
double gmdash(double v);

// How the martensite search ended.
enum class MartEnd {
  tolerance,  // the residual is within 0.01 (or not a number)
  no_root,    // no fraction met the tolerance within the bound: ms lies below t
};

// Bound of the Newton search on the martensite fraction (steps).
inline constexpr int mart_max_steps = 1000;

// Martensite by the relation of gmart at t for austenite of Ms ms: the
// fraction v of the austenite vaust that has become martensite, by Newton
// from 0.5 (undercooling above 70 K) or 0.05, each step's result taken by
// its magnitude and held below 1; vmart = v·vaust, vaustr = vaust - vmart.
// The relation has no root unless ms is above t; the search still stops
// for ms down to about 1.93 K below t. Where it meets its bound (lower ms),
// no martensite forms: vmart = 0 and vaustr = vaust, as the Koistinen and
// Marburger relation gives there. `steps` returns the Newton steps taken.
MartEnd mart(double ms, double t, double vaust, double& vmart, double& vaustr, int& steps);
MartEnd mart(double ms, double t, double vaust, double& vmart, double& vaustr);

// Martensite by Koistinen and Marburger: v = 1 - exp(-0.011·(ms - t)) below
// ms, 0 at and above; vmart2 = v·vaust, vaust2 = vaust - vmart2.
void mart2(double ms, double t, double vaust, double& vmart2, double& vaust2);

// Vickers hardness hv of martensite vmart, retained austenite vaustr and
// bainite avolb (fractions of the whole), c the carbon of the austenite
// before bainite (wt%): martensite 356 + 1020·(its carbon), where bainite
// of 0.03 wt% carbon has enriched the rest; austenite 240; bainite 480. The
// prior ferrite adds nothing, and no martensite (all the austenite bainite)
// adds nothing either.
void hard(double vmart, double vaustr, double avolb, double& hv, double c);

}  // namespace bainite
