// Growth of pearlite colonies into austenite of one substitutional solute:
// the tie-line corners at the growth front, the critical and the actual
// interlamellar spacing, and two growth rates, one controlled by volume
// diffusion of carbon between the paraequilibrium corners, one by diffusion
// of the solute in the colony boundary between the local-equilibrium
// corners. Lengths in cm, diffusivities in cm^2/s, rates in cm/s.
#pragma once

#include "kinetics/pearlrecords.hpp"
#include "kinetics/tieline.hpp"

namespace kinetics::pearlite {

// What the pearlite model keeps for the run: its records, rebuilt at every
// call, the solute treated, and the working values of the last call.
struct PearlState {
  Trans trans;
  Hill hill;
  int im;            // position of the solute treated
  double t;          // temperature, K
  double ctemp;      // temperature, deg C
  double w;          // carbon-carbon interaction energy of the steel, J/mol
  double m;          // mean austenite carbon of the diffusivity interval
  double d;          // mean carbon diffusivity, cm^2/s
  double activ;      // carbon activity of the bulk austenite
  double x2transga;  // solute at which austenite of carbon x1ganp has activity activ
  double x2transgc;  // the same for carbon x1gcnp
  Slots x, y;        // corners of the last solver called
  // local-equilibrium corners without partitioning
  double x1ganp, x2ganp, x1agnp, x2agnp;
  double x1gcnp, x2gcnp, x1cgnp, x2cgnp;
  // how the solvers of the last call ended; passes 0 when not called
  Search peqga, peqgc, npga, npgc, eqga, eqgc;
};

// What the pearlite model is asked: the austenite's contents and
// temperature, and its three switches.
//
// The model reads each slot by its name (records, spacing, boundary
// diffusion), except in the interaction energy, which reads the slots Cr, Mo
// and Cu as Mo, Cr and V. The kinetics program hands the steel's Mo in slot
// Cr and its Cr in slot Mo on purpose; the model's numbers rest on that.
struct PearlInput {
  Slots c;      // contents C to Cu, wt%, pearlite element order; c[Fe] is not read
  double ti;    // temperature, deg C
  int isample;  // below 1: nothing is done
  int ipara;    // the caller's choice between the rates; not read
  int jpearl;   // other than 1: both rates 0
};

// What it answers. Compositions are mole fractions, the solute that of
// position st.im.
struct PearlResult {
  // paraequilibrium corners: austenite/cementite (px1gc, px2gc; cementite
  // px1cg = 0.25, px2cg a fraction of its metal sublattice) and
  // austenite/ferrite (px1ga, px2ga; ferrite px1ag, px2ag)
  double px1gc, px2gc, px1cg, px2cg, px1ga, px2ga, px1ag, px2ag;
  double vel1;  // cm/s, growth rate by carbon volume diffusion
  // local-equilibrium corners (x1gc, x2gc, x1cg = 0.25, x2cg a fraction of
  // the whole cementite; x1ga, x2ga, x1ag, x2ag)
  double x1gc, x2gc, x1cg, x2cg, x1ga, x2ga, x1ag, x2ag;
  double vel2;  // cm/s, growth rate by boundary diffusion of the solute
  double sc;    // cm, critical interlamellar spacing
  double s;     // cm, actual interlamellar spacing
};

// The pearlite model for the austenite of `in`. Nothing is done (the result
// left as it was) when in.isample < 1.
void pearl(PearlState& st, const PearlInput& in, PearlResult& r);

// Growth rate (cm/s) controlled by volume diffusion of carbon: c1 and c2 the
// austenite carbon at the ferrite and at the cementite front, c3 the carbon
// of ferrite (mole fractions), sc and s the critical and actual spacings
// (cm), d the carbon diffusivity (cm^2/s).
double vd(double c1, double c2, double c3, double sc, double d, double s);

// Growth rate (cm/s) controlled by diffusion of the solute im in the colony
// boundary at t (K): c1 and c2 the austenite solute at the ferrite and at
// the cementite front, cb that of the bulk austenite (mole fractions), sc
// and s the spacings (cm). 0 for a solute other than Mn or Cr.
double vbd(double t, double c1, double c2, double sc, double cb, double s, int im);

}  // namespace kinetics::pearlite
