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

// The pearlite model at ti (deg C) for austenite of the contents c1..c7
// (wt%, pearlite element order C, Si, Mn, Ni, Cr, Mo, Cu). Nothing is done
// when isample < 1. Returns the paraequilibrium corners austenite/cementite
// (px1gc, px2gc; cementite px1cg = 0.25, px2cg a fraction of its metal
// sublattice) and austenite/ferrite (px1ga, px2ga; ferrite px1ag, px2ag),
// the rate vel1 by carbon volume diffusion, the local-equilibrium corners
// (x1gc, x2gc, x1cg = 0.25, x2cg a fraction of the whole cementite; x1ga,
// x2ga, x1ag, x2ag), the rate vel2 by boundary diffusion of the solute, and
// the critical and actual spacings sc and s. Compositions are mole fractions,
// the solute that of position st.im. jpearl != 1 sets both rates to 0.
// ipara is the caller's choice between the rates and is not read.
//
// Slot 5 is Cr and slot 6 Mo throughout (records, spacing, boundary
// diffusion), except in the interaction energy, which reads slots 5, 6 and 7
// as Mo, Cr and V. The kinetics program hands the steel's Mo in slot 5 and
// its Cr in slot 6 on purpose; the model's numbers rest on that reading.
void pearl(PearlState& st, double c1, double c2, double c3, double c4, double c5, double c6,
           double c7, double ti, int isample, int ipara, double& px1gc, double& px2gc,
           double& px1cg, double& px2cg, double& px1ga, double& px2ga, double& px1ag, double& px2ag,
           double& vel1, double& x1gc, double& x2gc, double& x1cg, double& x2cg, double& x1ga,
           double& x2ga, double& x1ag, double& x2ag, double& vel2, double& sc, double& s,
           int jpearl);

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
