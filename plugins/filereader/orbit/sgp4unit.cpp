/*
 * Predicts a satellite's position and velocity from mean elements with the SGP4 model and, for
 * periods of 225 minutes or more, its deep-space extension. sgp4init must run first: it corrects
 * the mean motion, stores the coefficients in the record and ends with a propagation to epoch.
 * sgp4 then takes minutes from epoch and applies secular, drag, long-period and short-period terms
 * in that order. The record is working state too: sgp4 writes the time, the error code and, for
 * deep-space orbits, the resonance integrator and some coefficients, so simultaneous calls need
 * separate records.
 */
#include "plugins/filereader/orbit/sgp4unit.h"

#include <cmath>
#include <iostream>
#include "core/time/Angle.h"

namespace AIAA
{

namespace
{

using kelCore::TWO_PI;
// Exponent of Kepler's third law as used here: the semi-major axis in earth radii is (xke /
// n)^(2/3) for a mean motion n in radians per minute.
constexpr double X2O3 = 2.0 / 3.0;
/// Smallest magnitude of 1 + cos i that the long-period coefficient may divide by.
constexpr double TEMP4 = 1.5e-12;
/// Earth's rotation in radians per minute, for the resonance phases.
constexpr double RPTIM = 4.37526908801129966e-3;

/// The gravity constants of one model, as getgravconst hands them out.
struct GravConst
{
  double tumin = 0, mu = 0, radiusearthkm = 0, xke = 0, j2 = 0, j3 = 0, j4 = 0, j3oj2 = 0;
};

GravConst gravConst(gravconsttype whichconst)
{
  GravConst g;
  getgravconst(whichconst, g.tumin, g.mu, g.radiusearthkm, g.xke, g.j2, g.j3, g.j4, g.j3oj2);
  return g;
}

/// The long-period coefficient of the mean longitude, guarded against an inclination of 180 degrees.
double longPeriodCoefficient(double j3oj2, double sinio, double cosio)
{
  // At cos i = -1 the divisor would be 0, so 1.5e-12 stands in for it. sgp4init calls this with
  // the epoch inclination, and sgp4 calls it again with the perturbed one for deep-space orbits.
  const double divisor = std::fabs(cosio + 1.0) > TEMP4 ? 1.0 + cosio : TEMP4;
  return -0.25 * j3oj2 * sinio * (3.0 + 5.0 * cosio) / divisor;
}

/// The epoch quantities of the initialisation (earth radii, minutes, radians).
struct EpochQuantities
{
  double ainv = 0, ao = 0, con41 = 0, con42 = 0, cosio = 0, cosio2 = 0, eccsq = 0, omeosq = 0, posq = 0, rp = 0,
         rteosq = 0, sinio = 0;
};

/// Recovers the un-Kozai (Brouwer) mean motion into satrec.no, the epoch quantities and the sidereal
/// time at epoch.
EpochQuantities initl(const GravConst& g, double epoch, char opsmode, elsetrec& satrec)
{
  EpochQuantities q;
  q.eccsq = satrec.ecco * satrec.ecco;
  q.omeosq = 1.0 - q.eccsq;
  q.rteosq = std::sqrt(q.omeosq);
  q.cosio = std::cos(satrec.inclo);
  q.cosio2 = q.cosio * q.cosio;

  // The conversion is one closed step, not an iteration. ak is the axis the given mean motion
  // yields, the first del its J2 correction, adel the improved axis, and the second del the
  // correction at adel by which satrec.no is divided. Without J2 both corrections would be 0 and
  // the mean motion would stay as given.
  const double ak = std::pow(g.xke / satrec.no, X2O3);
  const double d1 = 0.75 * g.j2 * (3.0 * q.cosio2 - 1.0) / (q.rteosq * q.omeosq);
  double del = d1 / (ak * ak);
  const double adel = ak * (1.0 - del * del - del * (1.0 / 3.0 + 134.0 * del * del / 81.0));
  del = d1 / (adel * adel);
  satrec.no = satrec.no / (1.0 + del);

  // The axis is taken again from the corrected mean motion, and po, posq, ainv and rp follow from
  // it. Computing them before satrec.no is replaced would mix two definitions of the mean motion
  // in the coefficients.
  q.ao = std::pow(g.xke / satrec.no, X2O3);
  q.sinio = std::sin(satrec.inclo);
  const double po = q.ao * q.omeosq;
  q.con42 = 1.0 - 5.0 * q.cosio2;
  // This reduces to 3 cos^2 i - 1: at i = 0, con42 is -4 and con41 is 4 - 1 - 1 = 2. sgp4 uses the
  // short form when it refreshes con41 for deep-space orbits.
  q.con41 = -q.con42 - q.cosio2 - q.cosio2;
  q.ainv = 1.0 / q.ao;
  q.posq = po * po;
  q.rp = q.ao * (1.0 - satrec.ecco);
  satrec.method = 'n';

  if (opsmode == 'a')
  {
    // Days since 1970 January 1 and the older sidereal-time series.
    const double ts70 = epoch - 7305.0;
    // The 1e-8 day, about 0.9 milliseconds, keeps an epoch that rounding left just under midnight
    // from being counted in the day before. tfrac can then be a tiny negative number, which the
    // formula takes without harm.
    const double ds70 = std::floor(ts70 + 1.0e-8);
    const double tfrac = ts70 - ds70;
    const double c1 = 1.72027916940703639e-2;
    const double thgr70 = 1.7321343856509374;
    const double fk5r = 5.07551419432269442e-15;
    const double c1p2p = c1 + TWO_PI;
    satrec.gsto = std::fmod(thgr70 + c1 * ds70 + c1p2p * tfrac + ts70 * ts70 * fk5r, TWO_PI);
    if (satrec.gsto < 0.0)
      satrec.gsto += TWO_PI;
  }
  else
    satrec.gsto = gstime(epoch + 2433281.5);
  return q;
}

/// The lunar and solar quantities at epoch that the deep-space initialisation shares.
struct DeepSpaceCommon
{
  double snodm = 0, cnodm = 0, sinim = 0, cosim = 0, sinomm = 0, cosomm = 0, day = 0, em = 0, emsq = 0, gam = 0,
         rtemsq = 0, nm = 0;
  double s1 = 0, s2 = 0, s3 = 0, s4 = 0, s5 = 0, s6 = 0, s7 = 0;
  double ss1 = 0, ss2 = 0, ss3 = 0, ss4 = 0, ss5 = 0, ss6 = 0, ss7 = 0;
  double sz1 = 0, sz2 = 0, sz3 = 0, sz11 = 0, sz12 = 0, sz13 = 0, sz21 = 0, sz22 = 0, sz23 = 0, sz31 = 0, sz32 = 0,
         sz33 = 0;
  double z1 = 0, z2 = 0, z3 = 0, z11 = 0, z12 = 0, z13 = 0, z21 = 0, z22 = 0, z23 = 0, z31 = 0, z32 = 0, z33 = 0;
};

/// The lunar and solar terms at epoch (the day count from 1900 January 0.5), and the periodic
/// coefficients they give, stored in the record.
DeepSpaceCommon dscom(double epoch, double ep, double argpp, double tc, double inclp, double nodep, double np,
  elsetrec& satrec)
{
  const double zes = 0.01675;
  const double zel = 0.05490;
  const double c1ss = 2.9864797e-6;
  const double c1l = 4.7968065e-7;
  const double zsinis = 0.39785416;
  const double zcosis = 0.91744867;
  const double zcosgs = 0.1945905;
  const double zsings = -0.98088458;

  DeepSpaceCommon c;
  c.nm = np;
  c.em = ep;
  c.snodm = std::sin(nodep);
  c.cnodm = std::cos(nodep);
  c.sinomm = std::sin(argpp);
  c.cosomm = std::cos(argpp);
  c.sinim = std::sin(inclp);
  c.cosim = std::cos(inclp);
  c.emsq = c.em * c.em;
  const double betasq = 1.0 - c.emsq;
  c.rtemsq = std::sqrt(betasq);

  // dpper subtracts these five offsets from its sums. At zero, the full lunar and solar terms are
  // applied, at epoch as well as later.
  satrec.peo = 0.0;
  satrec.pinco = 0.0;
  satrec.plo = 0.0;
  satrec.pgho = 0.0;
  satrec.pho = 0.0;
  c.day = epoch + 18261.5 + tc / 1440.0;
  // The Moon's ascending node on the ecliptic moves backwards by 9.24e-4 rad a day, one turn in
  // about 6798 days or 18.6 years.
  const double xnodce = std::fmod(4.5236020 - 9.2422029e-4 * c.day, TWO_PI);
  const double stem = std::sin(xnodce);
  const double ctem = std::cos(xnodce);
  // The cosine stays between 0.8781 and 0.9494, an inclination to the equator of 28.6 to 18.3
  // degrees. zsinil is therefore at least 0.31 on any date, which keeps the divisions by it finite
  // and zsinhl well below 1 for the square root.
  const double zcosil = 0.91375164 - 0.03568096 * ctem;
  const double zsinil = std::sqrt(1.0 - zcosil * zcosil);
  const double zsinhl = 0.089683511 * stem / zsinil;
  const double zcoshl = std::sqrt(1.0 - zsinhl * zsinhl);
  c.gam = 5.8351514 + 0.0019443680 * c.day;
  double zx = 0.39785416 * stem / zsinil;
  const double zy = zcoshl * ctem + 0.91744867 * zsinhl * stem;
  zx = std::atan2(zx, zy);
  zx = c.gam + zx - xnodce;
  const double zcosgl = std::cos(zx);
  const double zsingl = std::sin(zx);

  // First pass the sun, second pass the moon.
  double zcosg = zcosgs;
  double zsing = zsings;
  double zcosi = zcosis;
  double zsini = zsinis;
  double zcosh = c.cnodm;
  double zsinh = c.snodm;
  double cc = c1ss;
  const double xnoi = 1.0 / c.nm;

  // Both bodies go through the same formulas; only the orientation (zcosg to zsinh) and the
  // strength cc differ. These are loaded with the Sun's values before the loop and replaced by the
  // Moon's at the end of the first pass.
  for (int lsflg = 1; lsflg <= 2; ++lsflg)
  {
    const double a1 = zcosg * zcosh + zsing * zcosi * zsinh;
    const double a3 = -zsing * zcosh + zcosg * zcosi * zsinh;
    const double a7 = -zcosg * zsinh + zsing * zcosi * zcosh;
    const double a8 = zsing * zsini;
    const double a9 = zsing * zsinh + zcosg * zcosi * zcosh;
    const double a10 = zcosg * zsini;
    const double a2 = c.cosim * a7 + c.sinim * a8;
    const double a4 = c.cosim * a9 + c.sinim * a10;
    const double a5 = -c.sinim * a7 + c.cosim * a8;
    const double a6 = -c.sinim * a9 + c.cosim * a10;

    // a1 to a10 combine the body's orientation with the satellite's node and inclination. x1 to x8
    // turn those results by the argument of perigee.
    const double x1 = a1 * c.cosomm + a2 * c.sinomm;
    const double x2 = a3 * c.cosomm + a4 * c.sinomm;
    const double x3 = -a1 * c.sinomm + a2 * c.cosomm;
    const double x4 = -a3 * c.sinomm + a4 * c.cosomm;
    const double x5 = a5 * c.sinomm;
    const double x6 = a6 * c.sinomm;
    const double x7 = a5 * c.cosomm;
    const double x8 = a6 * c.cosomm;

    c.z31 = 12.0 * x1 * x1 - 3.0 * x3 * x3;
    c.z32 = 24.0 * x1 * x2 - 6.0 * x3 * x4;
    c.z33 = 12.0 * x2 * x2 - 3.0 * x4 * x4;
    // z31 to z33 must exist before this point, because z1 to z3 use them twice: here times e^2,
    // and after the doubling below times 1 - e^2. z1 so ends as 6 (a1^2 + a2^2) + (1 + e^2) z31.
    c.z1 = 3.0 * (a1 * a1 + a2 * a2) + c.z31 * c.emsq;
    c.z2 = 6.0 * (a1 * a3 + a2 * a4) + c.z32 * c.emsq;
    c.z3 = 3.0 * (a3 * a3 + a4 * a4) + c.z33 * c.emsq;
    c.z11 = -6.0 * a1 * a5 + c.emsq * (-24.0 * x1 * x7 - 6.0 * x3 * x5);
    c.z12 = -6.0 * (a1 * a6 + a3 * a5) + c.emsq * (-24.0 * (x2 * x7 + x1 * x8) - 6.0 * (x3 * x6 + x4 * x5));
    c.z13 = -6.0 * a3 * a6 + c.emsq * (-24.0 * x2 * x8 - 6.0 * x4 * x6);
    c.z21 = 6.0 * a2 * a5 + c.emsq * (24.0 * x1 * x5 - 6.0 * x3 * x7);
    c.z22 = 6.0 * (a4 * a5 + a2 * a6) + c.emsq * (24.0 * (x2 * x5 + x1 * x6) - 6.0 * (x4 * x7 + x3 * x8));
    c.z23 = 6.0 * a4 * a6 + c.emsq * (24.0 * x2 * x6 - 6.0 * x4 * x8);
    c.z1 = c.z1 + c.z1 + betasq * c.z31;
    c.z2 = c.z2 + c.z2 + betasq * c.z32;
    c.z3 = c.z3 + c.z3 + betasq * c.z33;
    c.s3 = cc * xnoi;
    c.s2 = -0.5 * c.s3 / c.rtemsq;
    c.s4 = c.s3 * c.rtemsq;
    c.s1 = -15.0 * c.em * c.s4;
    c.s5 = x1 * x3 + x2 * x4;
    c.s6 = x2 * x3 + x1 * x4;
    c.s7 = x2 * x4 - x1 * x3;

    if (lsflg == 1)
    {
      // The second pass overwrites s1 to s7 and the z values, so the Sun's are set aside here
      // under ss and sz. After the loop the names without that prefix hold the Moon's values, and
      // the coefficients below depend on this.
      c.ss1 = c.s1;
      c.ss2 = c.s2;
      c.ss3 = c.s3;
      c.ss4 = c.s4;
      c.ss5 = c.s5;
      c.ss6 = c.s6;
      c.ss7 = c.s7;
      c.sz1 = c.z1;
      c.sz2 = c.z2;
      c.sz3 = c.z3;
      c.sz11 = c.z11;
      c.sz12 = c.z12;
      c.sz13 = c.z13;
      c.sz21 = c.z21;
      c.sz22 = c.z22;
      c.sz23 = c.z23;
      c.sz31 = c.z31;
      c.sz32 = c.z32;
      c.sz33 = c.z33;
      zcosg = zcosgl;
      zsing = zsingl;
      zcosi = zcosil;
      zsini = zsinil;
      // These are the cosine and sine of the satellite's node minus the Moon's, by the addition
      // theorems. The Sun's pass could use the satellite's node directly.
      zcosh = zcoshl * c.cnodm + zsinhl * c.snodm;
      zsinh = c.snodm * zcoshl - c.cnodm * zsinhl;
      cc = c1l;
    }
  }

  // Mean anomalies of the Moon and the Sun at epoch, from which dpper counts time. The Moon's is
  // its mean longitude less the perigee longitude gam; the rates per day correspond to about 27.3
  // and 365.3 days.
  satrec.zmol = std::fmod(4.7199672 + 0.22997150 * c.day - c.gam, TWO_PI);
  satrec.zmos = std::fmod(6.2565837 + 0.017201977 * c.day, TWO_PI);

  // Solar periodic coefficients.
  satrec.se2 = 2.0 * c.ss1 * c.ss6;
  satrec.se3 = 2.0 * c.ss1 * c.ss7;
  satrec.si2 = 2.0 * c.ss2 * c.sz12;
  satrec.si3 = 2.0 * c.ss2 * (c.sz13 - c.sz11);
  satrec.sl2 = -2.0 * c.ss3 * c.sz2;
  satrec.sl3 = -2.0 * c.ss3 * (c.sz3 - c.sz1);
  satrec.sl4 = -2.0 * c.ss3 * (-21.0 - 9.0 * c.emsq) * zes;
  satrec.sgh2 = 2.0 * c.ss4 * c.sz32;
  satrec.sgh3 = 2.0 * c.ss4 * (c.sz33 - c.sz31);
  satrec.sgh4 = -18.0 * c.ss4 * zes;
  satrec.sh2 = -2.0 * c.ss2 * c.sz22;
  satrec.sh3 = -2.0 * c.ss2 * (c.sz23 - c.sz21);

  // Lunar periodic coefficients.
  satrec.ee2 = 2.0 * c.s1 * c.s6;
  satrec.e3 = 2.0 * c.s1 * c.s7;
  satrec.xi2 = 2.0 * c.s2 * c.z12;
  satrec.xi3 = 2.0 * c.s2 * (c.z13 - c.z11);
  satrec.xl2 = -2.0 * c.s3 * c.z2;
  satrec.xl3 = -2.0 * c.s3 * (c.z3 - c.z1);
  satrec.xl4 = -2.0 * c.s3 * (-21.0 - 9.0 * c.emsq) * zel;
  satrec.xgh2 = 2.0 * c.s4 * c.z32;
  satrec.xgh3 = 2.0 * c.s4 * (c.z33 - c.z31);
  satrec.xgh4 = -18.0 * c.s4 * zel;
  satrec.xh2 = -2.0 * c.s2 * c.z22;
  satrec.xh3 = -2.0 * c.s2 * (c.z23 - c.z21);
  return c;
}

/// The lunar and solar periodic terms at time t (minutes) added to the five elements; with init 'y'
/// the elements stay as they are. An inclination below 0.2 rad takes the Lyddane form, which stays
/// finite for equatorial orbits.
void dpper(const elsetrec& s, double t, char init, double& ep, double& inclp, double& nodep, double& argpp,
  double& mp, char opsmode)
{
  const double zns = 1.19459e-5;
  const double zes = 0.01675;
  const double znl = 1.5835218e-4;
  const double zel = 0.05490;

  // Sun.
  double zm = init == 'y' ? s.zmos : s.zmos + zns * t;
  // One term of the equation of centre turns the mean anomaly into an approximate true anomaly zf.
  // The factors f2 and f3 are -0.25 cos(2 zf) and -0.25 sin(2 zf) written with sines and cosines
  // of zf.
  double zf = zm + 2.0 * zes * std::sin(zm);
  double sinzf = std::sin(zf);
  double f2 = 0.5 * sinzf * sinzf - 0.25;
  double f3 = -0.5 * sinzf * std::cos(zf);
  const double ses = s.se2 * f2 + s.se3 * f3;
  const double sis = s.si2 * f2 + s.si3 * f3;
  const double sls = s.sl2 * f2 + s.sl3 * f3 + s.sl4 * sinzf;
  const double sghs = s.sgh2 * f2 + s.sgh3 * f3 + s.sgh4 * sinzf;
  const double shs = s.sh2 * f2 + s.sh3 * f3;

  // Moon.
  zm = init == 'y' ? s.zmol : s.zmol + znl * t;
  zf = zm + 2.0 * zel * std::sin(zm);
  sinzf = std::sin(zf);
  f2 = 0.5 * sinzf * sinzf - 0.25;
  f3 = -0.5 * sinzf * std::cos(zf);
  const double sel = s.ee2 * f2 + s.e3 * f3;
  const double sil = s.xi2 * f2 + s.xi3 * f3;
  const double sll = s.xl2 * f2 + s.xl3 * f3 + s.xl4 * sinzf;
  const double sghl = s.xgh2 * f2 + s.xgh3 * f3 + s.xgh4 * sinzf;
  const double shll = s.xh2 * f2 + s.xh3 * f3;

  // A call with 'y' must end before the first write to a reference argument. sgp4init passes the
  // epoch elements inside the record itself, and they would be changed for good.
  if (init == 'y')
    return;

  const double pe = ses + sel - s.peo;
  const double pinc = sis + sil - s.pinco;
  const double pl = sls + sll - s.plo;
  double pgh = sghs + sghl - s.pgho;
  double ph = shs + shll - s.pho;
  // The inclination is updated first because sinip, cosip and the choice of branch below all use
  // the perturbed value.
  inclp = inclp + pinc;
  ep = ep + pe;
  const double sinip = std::sin(inclp);
  const double cosip = std::cos(inclp);

  if (inclp >= 0.2)
  {
    // ph is the node change times sin i, so this division gives the change itself. It grows
    // without bound towards i = 0, which is why low inclinations take the other branch.
    ph = ph / sinip;
    pgh = pgh - cosip * ph;
    argpp = argpp + pgh;
    nodep = nodep + ph;
    mp = mp + pl;
  }
  else
  {
    const double sinop = std::sin(nodep);
    const double cosop = std::cos(nodep);
    // alfdp and betdp are sin i sin(node) and sin i cos(node) with their first-order changes. The
    // new node comes from their atan2, so nothing is divided by sin i.
    const double alfdp = sinip * sinop + ph * cosop + pinc * cosip * sinop;
    const double betdp = sinip * cosop - ph * sinop + pinc * cosip * cosop;
    nodep = std::fmod(nodep, TWO_PI);
    if (nodep < 0.0 && opsmode == 'a')
      nodep = nodep + TWO_PI;
    // xls holds the perturbed sum of mean anomaly, perigee and cos i times the node, formed with
    // the old node. The perigee is recovered from it at the end, after the node and the mean
    // anomaly have their final values.
    const double xls = mp + argpp + cosip * nodep + pl + pgh - pinc * nodep * sinip;
    const double xnoh = nodep;
    nodep = std::atan2(alfdp, betdp);
    if (nodep < 0.0 && opsmode == 'a')
      nodep = nodep + TWO_PI;
    // atan2 may return the node one turn away from its old value, which would upset the perigee
    // taken from xls. With an old node of 3.2 and a result of -3.08, the difference of 6.28
    // exceeds pi and the node becomes 3.203.
    if (std::fabs(xnoh - nodep) > M_PI)
      nodep = nodep < xnoh ? nodep + TWO_PI : nodep - TWO_PI;
    mp = mp + pl;
    argpp = xls - mp - cosip * nodep;
  }
}

/// The mean elements of a deep-space propagation (in-out between the secular and resonance steps).
struct MeanElements
{
  double em = 0, argpm = 0, inclm = 0, mm = 0, nm = 0, nodem = 0;
};

/// The deep-space initialisation: lunar and solar secular rates, the resonance flag and
/// coefficients, and the integrator's starting state.
void dsinit(const GravConst& g, const DeepSpaceCommon& c, double eccsq, double t, double tc, double xpidot,
  MeanElements& m, elsetrec& s)
{
  const double q22 = 1.7891679e-6;
  const double q31 = 2.1460748e-6;
  const double q33 = 2.2123015e-7;
  const double root22 = 1.7891679e-6;
  const double root44 = 7.3636953e-9;
  const double root54 = 2.1765803e-9;
  const double root32 = 3.7393792e-7;
  const double root52 = 1.1428639e-7;
  const double znl = 1.5835218e-4;
  const double zns = 1.19459e-5;
  // Node-rate terms vanish within about 3 degrees of an equatorial orbit.
  const double nearEquatorial = 5.2359877e-2;

  s.irez = 0;
  // The first range means periods between 1200 and 1800 minutes, around one day. The second means
  // about 680 to 761 minutes, and counts only with an eccentricity of 0.5 or more. A 718-minute
  // orbit with eccentricity 0.7 gets irez = 2, and a circular one stays at 0.
  if (m.nm < 0.0052359877 && m.nm > 0.0034906585)
    s.irez = 1;
  if (m.nm >= 8.26e-3 && m.nm <= 9.24e-3 && m.em >= 0.5)
    s.irez = 2;

  // Solar secular rates.
  const double ses = c.ss1 * zns * c.ss5;
  const double sis = c.ss2 * zns * (c.sz11 + c.sz13);
  const double sls = -zns * c.ss3 * (c.sz1 + c.sz3 - 14.0 - 6.0 * c.emsq);
  const double sghs = c.ss4 * zns * (c.sz31 + c.sz33 - 6.0);
  double shs = -zns * c.ss2 * (c.sz21 + c.sz23);
  if (m.inclm < nearEquatorial || m.inclm > M_PI - nearEquatorial)
    shs = 0.0;
  // An exactly equatorial orbit has sinim = 0. shs has just been set to 0 for it, and skipping the
  // division avoids 0 / 0.
  if (c.sinim != 0.0)
    shs = shs / c.sinim;
  const double sgs = sghs - c.cosim * shs;

  // Lunar secular rates.
  s.dedt = ses + c.s1 * znl * c.s5;
  s.didt = sis + c.s2 * znl * (c.z11 + c.z13);
  s.dmdt = sls - znl * c.s3 * (c.z1 + c.z3 - 14.0 - 6.0 * c.emsq);
  const double sghl = c.s4 * znl * (c.z31 + c.z33 - 6.0);
  double shll = -znl * c.s2 * (c.z21 + c.z23);
  if (m.inclm < nearEquatorial || m.inclm > M_PI - nearEquatorial)
    shll = 0.0;
  s.domdt = sgs + sghl;
  s.dnodt = shs;
  if (c.sinim != 0.0)
  {
    s.domdt = s.domdt - c.cosim / c.sinim * shll;
    s.dnodt = s.dnodt + shll / c.sinim;
  }

  double dndt = 0.0;
  const double theta = std::fmod(s.gsto + tc * RPTIM, TWO_PI);
  // sgp4init passes t = 0, so these updates leave the elements as they are. dspace applies the
  // same stored rates for other times.
  m.em = m.em + s.dedt * t;
  m.inclm = m.inclm + s.didt * t;
  m.argpm = m.argpm + s.domdt * t;
  m.nodem = m.nodem + s.dnodt * t;
  m.mm = m.mm + s.dmdt * t;

  if (s.irez == 0)
    return;

  // The inverse of the semi-major axis in earth radii, by Kepler's third law.
  const double aonv = std::pow(m.nm / g.xke, X2O3);
  if (s.irez == 2)
  {
    // Half-day resonance of eccentric 12-hour orbits: polynomials in the eccentricity at epoch.
    const double cosisq = c.cosim * c.cosim;
    const double em = s.ecco;
    const double emsq = eccsq;
    const double eoc = em * emsq;
    // The polynomials below are fitted in pieces that change at eccentricities 0.65, 0.7 and
    // 0.715, and not for the same terms. At 0.69, g211 to g422 take the upper set, g520 the short
    // quadratic, and g521, g532 and g533 the lower set.
    const double g201 = -0.306 - (em - 0.64) * 0.440;
    double g211, g310, g322, g410, g422, g520, g521, g532, g533;
    if (em <= 0.65)
    {
      g211 = 3.616 - 13.2470 * em + 16.2900 * emsq;
      g310 = -19.302 + 117.3900 * em - 228.4190 * emsq + 156.5910 * eoc;
      g322 = -18.9068 + 109.7927 * em - 214.6334 * emsq + 146.5816 * eoc;
      g410 = -41.122 + 242.6940 * em - 471.0940 * emsq + 313.9530 * eoc;
      g422 = -146.407 + 841.8800 * em - 1629.014 * emsq + 1083.4350 * eoc;
      g520 = -532.114 + 3017.977 * em - 5740.032 * emsq + 3708.2760 * eoc;
    }
    else
    {
      g211 = -72.099 + 331.819 * em - 508.738 * emsq + 266.724 * eoc;
      g310 = -346.844 + 1582.851 * em - 2415.925 * emsq + 1246.113 * eoc;
      g322 = -342.585 + 1554.908 * em - 2366.899 * emsq + 1215.972 * eoc;
      g410 = -1052.797 + 4758.686 * em - 7193.992 * emsq + 3651.957 * eoc;
      g422 = -3581.690 + 16178.110 * em - 24462.770 * emsq + 12422.520 * eoc;
      if (em > 0.715)
        g520 = -5149.66 + 29936.92 * em - 54087.36 * emsq + 31324.56 * eoc;
      else
        g520 = 1464.74 - 4664.75 * em + 3763.64 * emsq;
    }
    if (em < 0.7)
    {
      g533 = -919.22770 + 4988.6100 * em - 9064.7700 * emsq + 5542.21 * eoc;
      g521 = -822.71072 + 4568.6173 * em - 8491.4146 * emsq + 5337.524 * eoc;
      g532 = -853.66600 + 4690.2500 * em - 8624.7700 * emsq + 5341.4 * eoc;
    }
    else
    {
      g533 = -37995.780 + 161616.52 * em - 229838.20 * emsq + 109377.94 * eoc;
      g521 = -51752.104 + 218913.95 * em - 309468.16 * emsq + 146349.42 * eoc;
      g532 = -40023.880 + 170470.89 * em - 242699.48 * emsq + 115605.82 * eoc;
    }

    const double sini2 = c.sinim * c.sinim;
    const double f220 = 0.75 * (1.0 + 2.0 * c.cosim + cosisq);
    const double f221 = 1.5 * sini2;
    const double f321 = 1.875 * c.sinim * (1.0 - 2.0 * c.cosim - 3.0 * cosisq);
    const double f322 = -1.875 * c.sinim * (1.0 + 2.0 * c.cosim - 3.0 * cosisq);
    const double f441 = 35.0 * sini2 * f220;
    const double f442 = 39.3750 * sini2 * sini2;
    const double f522 = 9.84375 * c.sinim
      * (sini2 * (1.0 - 2.0 * c.cosim - 5.0 * cosisq) + 0.33333333 * (-2.0 + 4.0 * c.cosim + 6.0 * cosisq));
    const double f523 = c.sinim
      * (4.92187512 * sini2 * (-2.0 - 4.0 * c.cosim + 10.0 * cosisq)
        + 6.56250012 * (1.0 + 2.0 * c.cosim - 3.0 * cosisq));
    const double f542 = 29.53125 * c.sinim
      * (2.0 - 8.0 * c.cosim + cosisq * (-12.0 + 8.0 * c.cosim + 10.0 * cosisq));
    const double f543 = 29.53125 * c.sinim
      * (-2.0 - 8.0 * c.cosim + cosisq * (12.0 + 8.0 * c.cosim - 10.0 * cosisq));

    const double xno2 = m.nm * m.nm;
    const double ainv2 = aonv * aonv;
    // temp1 gains one factor of aonv for each block, so the order of these lines matters: the d22
    // terms carry its square, d32 the cube, d44 the fourth power, and d52 and d54 the fifth.
    double temp1 = 3.0 * xno2 * ainv2;
    double temp = temp1 * root22;
    s.d2201 = temp * f220 * g201;
    s.d2211 = temp * f221 * g211;
    temp1 = temp1 * aonv;
    temp = temp1 * root32;
    s.d3210 = temp * f321 * g310;
    s.d3222 = temp * f322 * g322;
    temp1 = temp1 * aonv;
    temp = 2.0 * temp1 * root44;
    s.d4410 = temp * f441 * g410;
    s.d4422 = temp * f442 * g422;
    temp1 = temp1 * aonv;
    temp = temp1 * root52;
    s.d5220 = temp * f522 * g520;
    s.d5232 = temp * f523 * g532;
    temp = 2.0 * temp1 * root54;
    s.d5421 = temp * f542 * g521;
    s.d5433 = temp * f543 * g533;
    // The resonance angle is the mean anomaly plus twice the node minus twice the sidereal angle.
    // xfact is the rate of that angle less satrec.no, so adding the integrated mean motion gives
    // its full rate. dspace must undo the same combination.
    s.xlamo = std::fmod(s.mo + s.nodeo + s.nodeo - theta - theta, TWO_PI);
    s.xfact = s.mdot + s.dmdt + 2.0 * (s.nodedot + s.dnodt - RPTIM) - s.no;
  }
  else
  {
    // One-day resonance of geosynchronous orbits.
    const double g200 = 1.0 + c.emsq * (-2.5 + 0.8125 * c.emsq);
    const double g310 = 1.0 + 2.0 * c.emsq;
    const double g300 = 1.0 + c.emsq * (-6.0 + 6.60937 * c.emsq);
    const double f220 = 0.75 * (1.0 + c.cosim) * (1.0 + c.cosim);
    const double f311 = 0.9375 * c.sinim * c.sinim * (1.0 + 3.0 * c.cosim) - 0.75 * (1.0 + c.cosim);
    double f330 = 1.0 + c.cosim;
    f330 = 1.875 * f330 * f330 * f330;
    // This local value is the factor shared by the three coefficients; the record's del1 is a
    // separate quantity, the coefficient of the first sine term in dspace.
    const double del1 = 3.0 * m.nm * m.nm * aonv * aonv;
    s.del2 = 2.0 * del1 * f220 * g200 * q22;
    s.del3 = 3.0 * del1 * f330 * g300 * q33 * aonv;
    s.del1 = del1 * f311 * g310 * q31 * aonv;
    // Here the angle is mean anomaly plus node plus perigee minus the sidereal angle, each taken
    // once. xpidot already holds the perigee and node rates together, so xfact adds only their
    // lunar and solar parts.
    s.xlamo = std::fmod(s.mo + s.nodeo + s.argpo - theta, TWO_PI);
    s.xfact = s.mdot + xpidot - RPTIM + s.dmdt + s.domdt + s.dnodt - s.no;
  }

  // The integrator starts at epoch with the resonance angle and the mean motion there. dspace
  // returns to these same values whenever it restarts.
  s.xli = s.xlamo;
  s.xni = s.no;
  s.atime = 0.0;
  m.nm = s.no + dndt;
}

/// The deep-space secular effects at time t (minutes) and, with resonance, the numerical
/// integration of the mean longitude and mean motion in 720-minute steps (Euler-Maclaurin), whose
/// state the record keeps.
void dspace(double t, double tc, MeanElements& m, elsetrec& s)
{
  const double fasx2 = 0.13130908;
  const double fasx4 = 2.8843198;
  const double fasx6 = 0.37448087;
  const double g22 = 5.7686396;
  const double g32 = 0.95240898;
  const double g44 = 1.8014998;
  const double g52 = 1.0508330;
  const double g54 = 4.4108898;
  const double stepp = 720.0;
  const double stepn = -720.0;
  const double step2 = 259200.0;

  double dndt = 0.0;
  const double theta = std::fmod(s.gsto + tc * RPTIM, TWO_PI);
  m.em = m.em + s.dedt * t;
  m.inclm = m.inclm + s.didt * t;
  m.argpm = m.argpm + s.domdt * t;
  m.nodem = m.nodem + s.dnodt * t;
  m.mm = m.mm + s.dmdt * t;

  if (s.irez == 0)
    return;

  if (s.atime == 0.0 || t * s.atime <= 0.0 || std::fabs(t) < std::fabs(s.atime))
  {
    // Integration restarts from epoch when no step has been stored, when t lies on the other side
    // of epoch, or when t is nearer to epoch than the stored step. After t = 2000 the state rests
    // at 1440, so t = 3000 resumes there and stops at 2880, while a later t = 1000 starts again
    // from 0.
    s.atime = 0.0;
    s.xni = s.no;
    s.xli = s.xlamo;
  }
  const double delt = t > 0.0 ? stepp : stepn;

  double xndt = 0.0;
  double xldot = 0.0;
  double xnddt = 0.0;
  double ft = 0.0;
  for (;;)
  {
    if (s.irez != 2)
    {
      // xndt is the rate of the mean motion and xldot the rate of the resonance angle. xnddt
      // follows by the chain rule, which is why the multiples 2 and 3 inside the sines reappear as
      // factors and the sum is multiplied by xldot.
      xndt = s.del1 * std::sin(s.xli - fasx2) + s.del2 * std::sin(2.0 * (s.xli - fasx4))
        + s.del3 * std::sin(3.0 * (s.xli - fasx6));
      xldot = s.xni + s.xfact;
      xnddt = s.del1 * std::cos(s.xli - fasx2) + 2.0 * s.del2 * std::cos(2.0 * (s.xli - fasx4))
        + 3.0 * s.del3 * std::cos(3.0 * (s.xli - fasx6));
      xnddt = xnddt * xldot;
    }
    else
    {
      // The perigee is taken at the integrator's own time, not at t, because the forces are needed
      // at the step being left.
      const double xomi = s.argpo + s.argpdot * s.atime;
      const double x2omi = xomi + xomi;
      const double x2li = s.xli + s.xli;
      xndt = s.d2201 * std::sin(x2omi + s.xli - g22) + s.d2211 * std::sin(s.xli - g22)
        + s.d3210 * std::sin(xomi + s.xli - g32) + s.d3222 * std::sin(-xomi + s.xli - g32)
        + s.d4410 * std::sin(x2omi + x2li - g44) + s.d4422 * std::sin(x2li - g44)
        + s.d5220 * std::sin(xomi + s.xli - g52) + s.d5232 * std::sin(-xomi + s.xli - g52)
        + s.d5421 * std::sin(xomi + x2li - g54) + s.d5433 * std::sin(-xomi + x2li - g54);
      xldot = s.xni + s.xfact;
      xnddt = s.d2201 * std::cos(x2omi + s.xli - g22) + s.d2211 * std::cos(s.xli - g22)
        + s.d3210 * std::cos(xomi + s.xli - g32) + s.d3222 * std::cos(-xomi + s.xli - g32)
        + s.d5220 * std::cos(xomi + s.xli - g52) + s.d5232 * std::cos(-xomi + s.xli - g52)
        + 2.0
          * (s.d4410 * std::cos(x2omi + x2li - g44) + s.d4422 * std::cos(x2li - g44)
            + s.d5421 * std::cos(xomi + x2li - g54) + s.d5433 * std::cos(-xomi + x2li - g54));
      xnddt = xnddt * xldot;
    }

    if (std::fabs(t - s.atime) < stepp)
    {
      // Fewer than 720 minutes remain, so the loop ends with the rates valid at atime, and ft
      // carries the signed remainder: -500 for t = -1220 after one step back.
      ft = t - s.atime;
      break;
    }
    // A second-order Taylor step. step2 is 720^2 / 2 = 259200 and has the same sign in both
    // directions, while delt carries the direction. The angle must advance before xni, since the
    // rates were formed from the old pair.
    s.xli = s.xli + xldot * delt + xndt * step2;
    s.xni = s.xni + xndt * delt + xnddt * step2;
    s.atime = s.atime + delt;
  }

  // The remainder is added to local results, and the stored state stays on multiples of 720
  // minutes. A given t therefore yields the same result whether the integration resumed or
  // restarted.
  m.nm = s.xni + xndt * ft + xnddt * ft * ft * 0.5;
  // xl is the resonance angle at t. The two cases below recover the mean anomaly by removing the
  // node, perigee and sidereal angle with the multiples used for xlamo in dsinit; a change to one
  // side needs the same change in the other.
  const double xl = s.xli + xldot * ft + xndt * ft * ft * 0.5;
  if (s.irez != 1)
    m.mm = xl - 2.0 * m.nodem + 2.0 * theta;
  else
    m.mm = xl - m.nodem - m.argpm + theta;
  dndt = m.nm - s.no;
  m.nm = s.no + dndt;
}

}  // namespace

void getgravconst(gravconsttype whichconst, double& tumin, double& mu, double& radiusearthkm, double& xke,
  double& j2, double& j3, double& j4, double& j3oj2)
{
  switch (whichconst)
  {
  case wgs72old:
    mu = 398600.79964;
    radiusearthkm = 6378.135;
    // This set takes xke as a rounded constant, while the other two derive it from mu and the
    // radius. Its results therefore differ slightly from those of wgs72.
    xke = 0.0743669161;
    tumin = 1.0 / xke;
    j2 = 0.001082616;
    j3 = -0.00000253881;
    j4 = -0.00000165597;
    j3oj2 = j3 / j2;
    break;
  case wgs72:
    mu = 398600.8;
    radiusearthkm = 6378.135;
    xke = 60.0 / std::sqrt(radiusearthkm * radiusearthkm * radiusearthkm / mu);
    tumin = 1.0 / xke;
    j2 = 0.001082616;
    j3 = -0.00000253881;
    j4 = -0.00000165597;
    j3oj2 = j3 / j2;
    break;
  case wgs84:
    mu = 398600.5;
    radiusearthkm = 6378.137;
    // The square root of mu in earth radii and minutes, about 0.07437 here. tumin is its inverse,
    // about 13.447 minutes per time unit of the model.
    xke = 60.0 / std::sqrt(radiusearthkm * radiusearthkm * radiusearthkm / mu);
    tumin = 1.0 / xke;
    j2 = 0.00108262998905;
    j3 = -0.00000253215306;
    j4 = -0.00000161098761;
    j3oj2 = j3 / j2;
    break;
  default:
    // The output arguments are not written in this case, so a caller going through gravConst sees
    // the zeros that GravConst starts with.
    std::cerr << "unknown gravity option (" << static_cast<int>(whichconst) << ")\n";
    break;
  }
}

// The elements arrive by value, so a caller may pass fields of the same record, as twoline2rv
// does, although the record is cleared before they are stored. The return value is true in any
// case; the outcome at epoch is in satrec.error.
bool sgp4init(gravconsttype whichconst, char opsmode, int /*satn*/, double epoch, double xbstar, double xecco,
  double xargpo, double xinclo, double xmo, double xno, double xnodeo, elsetrec& satrec)
{
  // Every coefficient, the resonance flag and the integrator state start at zero.
  {
    // Fields not copied here lose what an earlier initialisation left in them, so a record can be
    // used again. A new field that the caller fills before this call has to join the list or its
    // value is lost.
    elsetrec cleared;
    cleared.satnum = satrec.satnum;
    cleared.epochyr = satrec.epochyr;
    cleared.error = satrec.error;
    cleared.a = satrec.a;
    cleared.altp = satrec.altp;
    cleared.alta = satrec.alta;
    cleared.epochdays = satrec.epochdays;
    cleared.jdsatepoch = satrec.jdsatepoch;
    cleared.nddot = satrec.nddot;
    cleared.ndot = satrec.ndot;
    satrec = cleared;
  }
  satrec.method = 'n';
  satrec.isimp = 0;
  satrec.bstar = xbstar;
  satrec.ecco = xecco;
  satrec.argpo = xargpo;
  satrec.inclo = xinclo;
  satrec.mo = xmo;
  satrec.no = xno;
  satrec.nodeo = xnodeo;
  satrec.operationmode = opsmode;

  const GravConst g = gravConst(whichconst);
  // Heights of 78 and 120 km set the atmosphere's density profile. ss is the first as a distance
  // from the Earth's centre in earth radii, about 1.0122, and qzms2t the fourth power of the 42 km
  // between them.
  const double ss = 78.0 / g.radiusearthkm + 1.0;
  const double qzms2t = std::pow((120.0 - 78.0) / g.radiusearthkm, 4);

  satrec.init = 'y';
  satrec.t = 0.0;

  const EpochQuantities q = initl(g, epoch, opsmode, satrec);
  satrec.error = 0;

  if (q.omeosq >= 0.0 || satrec.no >= 0.0)
  {
    satrec.isimp = 0;
    // Perigees below 220 km use the shortened drag model, in which sgp4 skips the higher-order
    // terms.
    if (q.rp < 220.0 / g.radiusearthkm + 1.0)
      satrec.isimp = 1;

    // Density parameters, lowered for perigees below 156 km.
    double sfour = ss;
    double qzms24 = qzms2t;
    const double perige = (q.rp - 1.0) * g.radiusearthkm;
    if (perige < 156.0)
    {
      // The lower height follows the perigee 78 km beneath it but not under 20 km: 130 km gives
      // 52, and 90 km gives 20. At 156 and 98 km the cases meet at 78 and 20, so there is no jump.
      // sfour is in kilometres until qzms24 has been formed, and only then becomes earth radii
      // from the centre.
      sfour = perige - 78.0;
      if (perige < 98.0)
        sfour = 20.0;
      qzms24 = std::pow((120.0 - sfour) / g.radiusearthkm, 4);
      sfour = sfour / g.radiusearthkm + 1.0;
    }

    const double pinvsq = 1.0 / q.posq;
    const double tsi = 1.0 / (q.ao - sfour);
    satrec.eta = q.ao * satrec.ecco * tsi;
    const double etasq = satrec.eta * satrec.eta;
    const double eeta = satrec.ecco * satrec.eta;
    const double psisq = std::fabs(1.0 - etasq);
    const double coef = qzms24 * std::pow(tsi, 4);
    const double coef1 = coef / std::pow(psisq, 3.5);
    const double cc2 = coef1 * satrec.no
      * (q.ao * (1.0 + 1.5 * etasq + eeta * (4.0 + etasq))
        + 0.375 * g.j2 * tsi / psisq * q.con41 * (8.0 + 3.0 * etasq * (8.0 + etasq)));
    satrec.cc1 = satrec.bstar * cc2;
    double cc3 = 0.0;
    // The term is divided by the eccentricity, so it is left at 0 for nearly circular orbits.
    // xmcof below has the same guard because eeta is proportional to the square of the
    // eccentricity.
    if (satrec.ecco > 1.0e-4)
      cc3 = -2.0 * coef * tsi * g.j3oj2 * satrec.no * q.sinio / satrec.ecco;
    satrec.con41 = q.con41;
    satrec.x1mth2 = 1.0 - q.cosio2;
    satrec.cc4 = 2.0 * satrec.no * coef1 * q.ao * q.omeosq
      * (satrec.eta * (2.0 + 0.5 * etasq) + satrec.ecco * (0.5 + 2.0 * etasq)
        - g.j2 * tsi / (q.ao * psisq)
          * (-3.0 * q.con41 * (1.0 - 2.0 * eeta + etasq * (1.5 - 0.5 * eeta))
            + 0.75 * satrec.x1mth2 * (2.0 * etasq - eeta * (1.0 + etasq)) * std::cos(2.0 * satrec.argpo)));
    satrec.cc5 = 2.0 * coef1 * q.ao * q.omeosq * (1.0 + 2.75 * (etasq + eeta) + eeta * etasq);

    // Secular rates of the mean anomaly, the perigee and the node.
    const double cosio4 = q.cosio2 * q.cosio2;
    // temp1 carries the first-order J2 effect, temp2 its square and temp3 the J4 effect. The rates
    // are built from these, and must be complete before dsinit, which puts them into xfact.
    const double temp1 = 1.5 * g.j2 * pinvsq * satrec.no;
    const double temp2 = 0.5 * temp1 * g.j2 * pinvsq;
    const double temp3 = -0.46875 * g.j4 * pinvsq * pinvsq * satrec.no;
    satrec.mdot = satrec.no + 0.5 * temp1 * q.rteosq * q.con41
      + 0.0625 * temp2 * q.rteosq * (13.0 - 78.0 * q.cosio2 + 137.0 * cosio4);
    satrec.argpdot = -0.5 * temp1 * q.con42 + 0.0625 * temp2 * (7.0 - 114.0 * q.cosio2 + 395.0 * cosio4)
      + temp3 * (3.0 - 36.0 * q.cosio2 + 49.0 * cosio4);
    const double xhdot1 = -temp1 * q.cosio;
    satrec.nodedot = xhdot1 + (0.5 * temp2 * (4.0 - 19.0 * q.cosio2) + 2.0 * temp3 * (3.0 - 7.0 * q.cosio2)) * q.cosio;
    const double xpidot = satrec.argpdot + satrec.nodedot;
    satrec.omgcof = satrec.bstar * cc3 * std::cos(satrec.argpo);
    satrec.xmcof = 0.0;
    if (satrec.ecco > 1.0e-4)
      satrec.xmcof = -X2O3 * coef * satrec.bstar / eeta;
    satrec.nodecf = 3.5 * q.omeosq * xhdot1 * satrec.cc1;
    satrec.t2cof = 1.5 * satrec.cc1;
    satrec.xlcof = longPeriodCoefficient(g.j3oj2, q.sinio, q.cosio);
    satrec.aycof = -0.5 * g.j3oj2 * q.sinio;
    // delmo and sinmao keep the values at epoch that sgp4 subtracts later, so that the periodic
    // drag corrections start from zero.
    satrec.delmo = std::pow(1.0 + satrec.eta * std::cos(satrec.mo), 3);
    satrec.sinmao = std::sin(satrec.mo);
    satrec.x7thm1 = 7.0 * q.cosio2 - 1.0;

    // The test uses the corrected mean motion. 225 minutes corresponds to 0.02793 rad per minute,
    // or 6.4 revolutions a day.
    if (TWO_PI / satrec.no >= 225.0)
    {
      // Deep space: period of 225 minutes or more.
      satrec.method = 'd';
      // Deep-space orbits also take the shortened drag model, whatever their perigee, so the block
      // of higher-order terms below is skipped for them.
      satrec.isimp = 1;
      const double tc = 0.0;
      const DeepSpaceCommon c
        = dscom(epoch, satrec.ecco, satrec.argpo, tc, satrec.inclo, satrec.nodeo, satrec.no, satrec);
      dpper(satrec, satrec.t, satrec.init, satrec.ecco, satrec.inclo, satrec.nodeo, satrec.argpo, satrec.mo,
        satrec.operationmode);

      // These elements are scratch values. dsinit leaves its lasting results in the record, and m
      // is dropped after the call.
      MeanElements m;
      m.em = c.em;
      m.inclm = satrec.inclo;
      m.nm = c.nm;
      dsinit(g, c, q.eccsq, satrec.t, tc, xpidot, m, satrec);
    }

    if (satrec.isimp != 1)
    {
      // Higher-order drag terms.
      const double cc1sq = satrec.cc1 * satrec.cc1;
      // sfour is the height already adjusted for low perigees, though this block is reached only
      // with a perigee of 220 km or more. Each coefficient builds on the one before, so the order
      // has to stay.
      satrec.d2 = 4.0 * q.ao * tsi * cc1sq;
      const double temp = satrec.d2 * tsi * satrec.cc1 / 3.0;
      satrec.d3 = (17.0 * q.ao + sfour) * temp;
      satrec.d4 = 0.5 * temp * q.ao * tsi * (221.0 * q.ao + 31.0 * sfour) * satrec.cc1;
      satrec.t3cof = satrec.d2 + 2.0 * cc1sq;
      satrec.t4cof = 0.25 * (3.0 * satrec.d3 + satrec.cc1 * (12.0 * satrec.d2 + 10.0 * cc1sq));
      satrec.t5cof = 0.2
        * (3.0 * satrec.d4 + 12.0 * satrec.cc1 * satrec.d3 + 6.0 * satrec.d2 * satrec.d2
          + 15.0 * cc1sq * (2.0 * satrec.d2 + cc1sq));
    }
  }

  double r[3];
  double v[3];
  // The position and velocity are discarded. The call checks the elements at epoch and leaves the
  // resulting code in satrec.error.
  sgp4(whichconst, satrec, 0.0, r, v);
  satrec.init = 'n';
  return true;
}

// On false, satrec.error tells which check failed: 1 eccentricity after drag, 2 mean motion, 3
// eccentricity after the lunar and solar terms, 4 semi-latus rectum, 6 a radius below one earth
// radius. Codes 1 to 4 return before r and v are written; with 6 both are already filled.
bool sgp4(gravconsttype whichconst, elsetrec& satrec, double tsince, double* r, double* v)
{
  const GravConst g = gravConst(whichconst);
  // Converts the model's velocity unit, earth radii per tumin, into kilometres per second: about
  // 7.905 with WGS-84.
  const double vkmpersec = g.radiusearthkm * g.xke / 60.0;

  satrec.t = tsince;
  satrec.error = 0;
  const double t = satrec.t;

  // Secular gravity and atmospheric drag.
  const double xmdf = satrec.mo + satrec.mdot * t;
  const double argpdf = satrec.argpo + satrec.argpdot * t;
  const double nodedf = satrec.nodeo + satrec.nodedot * t;
  MeanElements m;
  m.argpm = argpdf;
  m.mm = xmdf;
  const double t2 = t * t;
  m.nodem = nodedf + satrec.nodecf * t2;
  // tempa scales the square root of the semi-major axis, tempe lowers the eccentricity and templ
  // advances the mean longitude. At t = 0 they are 1, 0 and 0, so drag changes nothing at epoch.
  double tempa = 1.0 - satrec.cc1 * t;
  double tempe = satrec.bstar * satrec.cc4 * t;
  double templ = satrec.t2cof * t2;
  if (satrec.isimp != 1)
  {
    const double delomg = satrec.omgcof * t;
    const double delm = satrec.xmcof * (std::pow(1.0 + satrec.eta * std::cos(xmdf), 3) - satrec.delmo);
    const double temp = delomg + delm;
    // The same amount is added to the mean anomaly and taken from the perigee, so their sum is
    // unaffected by this correction.
    m.mm = xmdf + temp;
    m.argpm = argpdf - temp;
    const double t3 = t2 * t;
    const double t4 = t3 * t;
    tempa = tempa - satrec.d2 * t2 - satrec.d3 * t3 - satrec.d4 * t4;
    tempe = tempe + satrec.bstar * satrec.cc5 * (std::sin(m.mm) - satrec.sinmao);
    templ = templ + satrec.t3cof * t3 + t4 * (satrec.t4cof + t * satrec.t5cof);
  }

  m.nm = satrec.no;
  m.em = satrec.ecco;
  m.inclm = satrec.inclo;
  if (satrec.method == 'd')
    dspace(t, t, m, satrec);

  // The range checks are written so that a value that is not a number fails them too.
  if (!(m.nm > 0.0))
  {
    satrec.error = 2;
    return false;
  }

  // The mean motion had to be positive for this power. Drag shrinks the axis, and the mean motion
  // is then taken again from the new axis so that the two agree.
  const double am = std::pow(g.xke / m.nm, X2O3) * tempa * tempa;
  m.nm = g.xke / std::pow(am, 1.5);
  m.em = m.em - tempe;
  if (!(m.em < 1.0 && m.em >= -0.001))
  {
    satrec.error = 1;
    return false;
  }
  if (m.em < 1.0e-6)
    m.em = 1.0e-6;
  m.mm = m.mm + satrec.no * templ;
  // The mean longitude is summed before its parts are reduced, and the mean anomaly is then taken
  // back from it. fmod keeps the sign of its argument, so these angles may be negative.
  double xlm = m.mm + m.argpm + m.nodem;
  m.nodem = std::fmod(m.nodem, TWO_PI);
  m.argpm = std::fmod(m.argpm, TWO_PI);
  xlm = std::fmod(xlm, TWO_PI);
  m.mm = std::fmod(xlm - m.argpm - m.nodem, TWO_PI);

  // Lunar and solar periodics.
  double ep = m.em;
  double xincp = m.inclm;
  double argpp = m.argpm;
  double nodep = m.nodem;
  double mp = m.mm;
  double sinip = std::sin(m.inclm);
  double cosip = std::cos(m.inclm);
  if (satrec.method == 'd')
  {
    dpper(satrec, satrec.t, 'n', ep, xincp, nodep, argpp, mp, satrec.operationmode);
    if (xincp < 0.0)
    {
      // The periodic terms can carry a small inclination below zero. The same orbital plane and
      // perigee direction are described by the positive inclination with the node and the perigee
      // each turned by half a circle.
      xincp = -xincp;
      nodep = nodep + M_PI;
      argpp = argpp - M_PI;
    }
    if (!(ep >= 0.0 && ep <= 1.0))
    {
      satrec.error = 3;
      return false;
    }
  }

  // Long-period periodics.
  if (satrec.method == 'd')
  {
    sinip = std::sin(xincp);
    cosip = std::cos(xincp);
    // For deep-space orbits these coefficients follow the perturbed inclination, so the record's
    // values are replaced on each such call. Near-Earth orbits keep those from sgp4init.
    satrec.aycof = -0.5 * g.j3oj2 * sinip;
    satrec.xlcof = longPeriodCoefficient(g.j3oj2, sinip, cosip);
  }
  // axnl and aynl are the eccentricity's components along the node and across it. Working with
  // them instead of eccentricity and perigee keeps the solution below well defined when the orbit
  // is almost circular.
  const double axnl = ep * std::cos(argpp);
  double temp = 1.0 / (am * (1.0 - ep * ep));
  const double aynl = ep * std::sin(argpp) + temp * satrec.aycof;
  const double xl = mp + argpp + nodep + temp * satrec.xlcof * axnl;

  // Kepler's equation for the eccentric longitude, by Newton steps of at most 0.95 rad.
  const double u = std::fmod(xl - nodep, TWO_PI);
  double eo1 = u;
  // The large start value serves to enter the loop, which ends once a correction falls below 1e-12
  // or after ten rounds. On convergence sineo1 and coseo1 belong to the angle before that last
  // tiny correction.
  double tem5 = 9999.9;
  double sineo1 = 0.0;
  double coseo1 = 0.0;
  for (int ktr = 1; std::fabs(tem5) >= 1.0e-12 && ktr <= 10; ++ktr)
  {
    sineo1 = std::sin(eo1);
    coseo1 = std::cos(eo1);
    tem5 = 1.0 - coseo1 * axnl - sineo1 * aynl;
    // tem5 first holds the derivative and here becomes the Newton step. The limit of 0.95 rad
    // applied next stops a small derivative at high eccentricity from throwing the angle far off.
    tem5 = (u - aynl * coseo1 + axnl * sineo1 - eo1) / tem5;
    if (std::fabs(tem5) >= 0.95)
      tem5 = tem5 > 0.0 ? 0.95 : -0.95;
    eo1 = eo1 + tem5;
  }

  // Short-period periodics.
  const double ecose = axnl * coseo1 + aynl * sineo1;
  const double esine = axnl * sineo1 - aynl * coseo1;
  const double el2 = axnl * axnl + aynl * aynl;
  const double pl = am * (1.0 - el2);
  if (!(pl >= 0.0))
  {
    // The check stands before the square roots of pl and 1 - el2, which a combined eccentricity
    // above 1 would make invalid.
    satrec.error = 4;
    return false;
  }
  const double rl = am * (1.0 - ecose);
  const double rdotl = std::sqrt(am) * esine / rl;
  const double rvdotl = std::sqrt(pl) / rl;
  const double betal = std::sqrt(1.0 - el2);
  temp = esine / (1.0 + betal);
  const double sinu = am / rl * (sineo1 - aynl - axnl * temp);
  const double cosu = am / rl * (coseo1 - axnl + aynl * temp);
  double su = std::atan2(sinu, cosu);
  const double sin2u = (cosu + cosu) * sinu;
  const double cos2u = 1.0 - 2.0 * sinu * sinu;
  temp = 1.0 / pl;
  const double temp1 = 0.5 * g.j2 * temp;
  const double temp2 = temp1 * temp;

  if (satrec.method == 'd')
  {
    const double cosisq = cosip * cosip;
    // The inclination factors are refreshed from the perturbed inclination for the short-period
    // terms, as aycof and xlcof were for the long-period ones.
    satrec.con41 = 3.0 * cosisq - 1.0;
    satrec.x1mth2 = 1.0 - cosisq;
    satrec.x7thm1 = 7.0 * cosisq - 1.0;
  }

  // mrt is the radius in earth radii. From here the J2 short-period terms correct radius, angle
  // along the orbit, node, inclination and both velocity components; all use sin2u and cos2u of
  // the uncorrected angle.
  const double mrt = rl * (1.0 - 1.5 * temp2 * betal * satrec.con41) + 0.5 * temp1 * satrec.x1mth2 * cos2u;
  su = su - 0.25 * temp2 * satrec.x7thm1 * sin2u;
  const double xnode = nodep + 1.5 * temp2 * cosip * sin2u;
  const double xinc = xincp + 1.5 * temp2 * cosip * sinip * cos2u;
  // Dividing by xke brings the mean motion into the model's time unit, so that both velocity
  // components can share the factor vkmpersec.
  const double mvt = rdotl - m.nm * temp1 * satrec.x1mth2 * sin2u / g.xke;
  const double rvdot = rvdotl + m.nm * temp1 * (satrec.x1mth2 * cos2u + 1.5 * satrec.con41) / g.xke;

  // Orientation vectors, then position and velocity in kilometres and kilometres per second.
  const double sinsu = std::sin(su);
  const double cossu = std::cos(su);
  const double snod = std::sin(xnode);
  const double cnod = std::cos(xnode);
  const double sini = std::sin(xinc);
  const double cosi = std::cos(xinc);
  // u becomes the unit vector from the Earth's centre to the satellite, and v the one at right
  // angles to it in the orbital plane, pointing along the motion. The position needs u alone; the
  // velocity takes mvt along u and rvdot along v.
  const double xmx = -snod * cosi;
  const double xmy = cnod * cosi;
  const double ux = xmx * sinsu + cnod * cossu;
  const double uy = xmy * sinsu + snod * cossu;
  const double uz = sini * sinsu;
  const double vx = xmx * cossu - cnod * sinsu;
  const double vy = xmy * cossu - snod * sinsu;
  const double vz = sini * cossu;

  r[0] = mrt * ux * g.radiusearthkm;
  r[1] = mrt * uy * g.radiusearthkm;
  r[2] = mrt * uz * g.radiusearthkm;
  v[0] = (mvt * ux + rvdot * vx) * vkmpersec;
  v[1] = (mvt * uy + rvdot * vy) * vkmpersec;
  v[2] = (mvt * uz + rvdot * vz) * vkmpersec;

  if (!(mrt >= 1.0))
  {
    // A radius below one earth radius means the satellite has come down. r and v still hold the
    // computed values.
    satrec.error = 6;
    return false;
  }
  return true;
}

double gstime(double jdut1)
{
  // Julian centuries from the epoch 2451545.0, 2000 January 1, 12:00.
  const double tut1 = (jdut1 - 2451545.0) / 36525.0;
  double temp = -6.2e-6 * tut1 * tut1 * tut1 + 0.093104 * tut1 * tut1
    + (876600.0 * 3600 + 8640184.812866) * tut1 + 67310.54841;
  // The polynomial gives seconds of time, and 240 of them make one degree. At 2451545.0 it is
  // 67310.54841 s, or 280.4606 degrees, which gives 4.8950 rad. fmod can leave a negative angle
  // for earlier dates, which the next step lifts into 0 to 2 pi.
  temp = std::fmod(temp * kelCore::DEG2RAD / 240.0, TWO_PI);
  if (temp < 0.0)
    temp += TWO_PI;
  return temp;
}

}
