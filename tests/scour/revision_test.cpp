// A second, independent set of hand computations on a gravel reach (3 mm, 150 m wide,
// 4.3 m deep), where every method takes branches the sand reach of the other tests
// does not: Blench for gravel, armouring of both beds in different grain-Reynolds
// bands, Qcont with the opening wider than the channel, the dune and bar formulas on
// gravel, a bank that really has to be searched. Expected figures were worked out
// apart from the program, straight from the formulas.
#include "engine/erosion.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace sokav;

namespace {

EstadoMotor TramoDeGrava() {
    EstadoMotor e;
    e.Bm = 150;
    e.Bp = 400;
    e.dz0 = 3.5;
    e.I0 = 0.0012;
    e.nm = 0.03;
    e.np = 0.05;
    e.Rho = 998.2;
    e.Nu = 1.0e-6;
    e.d50m = 0.003;
    e.d90m = 0.02;
    e.d50p = 0.0002;
    e.d90p = 0.0009;
    e.Deltam = 1.65;
    e.Deltap = 1.6;
    e.ThetaCm = 0.047;
    e.ThetaCp = 0.05;
    e.Vm = 2.1;
    e.Ym = 4.3;
    e.Ustm = 0.1;
    e.UsUm = 0.1 / 2.1;
    e.Vp = 0.6;
    e.Yp = 1.2;
    e.Vcp = 0.45;
    e.Ustp = 0.02;
    e.Pcm = 0.35;
    e.Pcp = 0.5;
    e.Qd = 1500;
    e.Ws = 0.12;
    e.Be = 120;
    e.rm = 0.6;
    e.Vcm = 0.9;
    e.Bi = 1.5;
    e.Thetar = 45;
    e.UstarCm = 0.03;
    e.Ustgm = 0.09;
    e.Dsm = 76;
    e.Rc = 600;
    e.Ad = 2500;
    e.Ce = 5;
    e.Gama = 18;
    e.Ang = 70 * M_PI / 180;
    e.Phi = 30 * M_PI / 180;
    e.LechoVivoM = true;
    e.LechoVivoP = true;
    e.ConContraccion = true;
    e.ConPilas = true;
    return e;
}

// Relative closeness: the figures run from 0.1 to 2000.
void Cerca(double obtenido, double esperado, const char* que) {
    EXPECT_NEAR(obtenido, esperado, 1e-10 * std::max(1.0, std::fabs(esperado))) << que;
}

} // namespace

TEST(RevisionGrava, Generalizada) {
    EstadoMotor e = TramoDeGrava();
    ErosionGeneralizada(e);
    Cerca(e.Ys_g_L, 3.4554618008595073, "Lacey");
    EXPECT_EQ(e.DHM_g_L, 0.0);
    Cerca(e.Ys_g_B, 4.867134629268705, "Blench, 1.23 and 1/12 above 2 mm");
    Cerca(e.DHM_g_B, 0.567134629268705, "Blench");
    Cerca(e.Ys_g_Cm, 5.045417603813772, "Lischtvan & Lebediev");
    Cerca(e.DHM_g_Cm, 0.7454176038137721, "Lischtvan & Lebediev");
    Cerca(e.Dmovm, 0.013158067869314073, "Dmovm");
    Cerca(e.Ys_g_Cp, 1.6, "critical velocity");
    Cerca(e.DHM_g_Cp, 0.4, "critical velocity");
    Cerca(e.Dmovp, 0.000510204081632653, "Dmovp");
    EXPECT_TRUE(e.AcorazaM);
    EXPECT_TRUE(e.AcorazaP);

    // R* = 300 in the channel (second band), 4 on the plain (first band)
    ErosionAcorazada(e);
    Cerca(e.DHM_g_Cm, 0.12988280251200982, "armour-limited channel");
    Cerca(e.Ys_g_Cm, 4.42988280251201, "armour-limited channel");
    Cerca(e.DHM_g_Cp, 1.0953267359408116, "armour-limited plain");
    Cerca(e.Ys_g_Cp, 2.2953267359408116, "armour-limited plain");
    Cerca(e.Da, 0.42440842890913527, "Da of the plain, evaluated last");

    // R* = 1200: third band, Da = 17 X
    EstadoMotor f = TramoDeGrava();
    f.Ustm = 0.3;
    f.d50m = 0.004;
    f.AcorazaM = true;
    f.AcorazaP = false;
    ErosionAcorazada(f);
    Cerca(f.Da, 0.053163636363636364, "Da, third band");
    Cerca(f.DHM_g_Cm, 0.18042651772781979, "armour-limited, third band");

    EstadoMotor c = TramoDeGrava();
    c.CohesivoM = true;
    c.CohesivoP = true;
    c.Vcompm = 1.3;
    c.Vcompp = 0.5;
    ErosionGeneralizada(c);
    Cerca(c.Ys_g_Tm, 6.9461538461538455, "competent, channel");
    Cerca(c.Ys_g_Tp, 1.44, "competent, plain");
    Cerca(c.DHM_g_Tp, 0.24, "competent, plain");
}

TEST(RevisionGrava, Contraccion) {
    EstadoMotor e = TramoDeGrava();
    ErosionContraccion(e); // u*/ω = 0.83: k1 = 0.64
    Cerca(e.Ys_c_H, 6.507790800226816, "live bed");
    Cerca(e.DHM_c_H, 2.2077908002268165, "live bed");

    EstadoMotor a = TramoDeGrava();
    a.rm = 1.3;
    a.Be = 195;
    Cerca(Qcont(a), 2079.5063915070787, "Qcont");
    ErosionContraccion(a);
    Cerca(a.Ys_c_H, 6.20943927533104, "opening wider than the channel, flow on the plain");

    EstadoMotor l = TramoDeGrava();
    l.LechoVivoM = false;
    ErosionContraccion(l);
    Cerca(l.Ys_c_H, 8.840519068389286, "clear water");
    Cerca(l.DHM_c_H, 4.540519068389286, "clear water");

    EstadoMotor c = TramoDeGrava();
    c.CohesivoM = true;
    c.Vcompm = 1.3;
    ErosionContraccion(c);
    Cerca(c.Ys_c_T, 7.692307692307692, "competent");
    Cerca(c.DHM_c_T, 7.692307692307692 - 4.3, "competent");
}

TEST(RevisionGrava, TalwegYConfluencia) {
    EstadoMotor e = TramoDeGrava();
    ErosionTalweg(e);
    Cerca(e.DHM_t_L, 1.27 * 4.3 - 4.3, "Lacey, straight");
    Cerca(e.DHM_t_R, 1.58 * 4.3 - 4.3, "Raudkivi");
    Cerca(e.DHM_t_M, 0.6254545454545454, "Mahmood");

    EstadoMotor r = TramoDeGrava();
    r.Curvo = true; // Rc / Bm = 4, Bm / Ym = 34.9
    ErosionTalweg(r);
    Cerca(r.Ys_t_M, 8.1228, "Maynord");
    Cerca(r.DHM_t_M, 3.8228, "Maynord");
    Cerca(r.Ys_t_T, 8.334698753482524, "Thorne");
    Cerca(r.DHM_t_T, 4.034698753482524, "Thorne");

    EstadoMotor g = TramoDeGrava();
    g.Curvo = true;
    g.Rc = 0;
    g.GradoCurva = 1;
    ErosionTalweg(g);
    Cerca(g.DHM_t_L, 1.75 * 4.3 - 4.3, "Lacey, severe bend");

    EstadoMotor f = TramoDeGrava();
    ErosionConfluencia(f);
    Cerca(f.DHM_f_A, 11.3305, "Ashmore, gravel");
}

TEST(RevisionGrava, OndaDeSedimento) {
    EstadoMotor d = TramoDeGrava(); // T = 8
    ErosionOndaSedimento(d);
    EXPECT_TRUE(d.HayDunas);
    EXPECT_FALSE(d.HayBarras);
    Cerca(d.DHM_s_Y, 0.38271458609356707, "Yalin, dunes");
    Cerca(d.Ys_s_Y, 4.3 + 0.38271458609356707, "Yalin, dunes");
    Cerca(d.DHM_s_V, 0.4460132683575935, "van Rijn");
    Cerca(d.DHM_s_J, 0.6073993297224142, "Julien");

    EstadoMotor b = TramoDeGrava();
    b.Ustgm = 0.2; // T = 43.4
    ErosionOndaSedimento(b);
    EXPECT_TRUE(b.HayBarras);
    EXPECT_FALSE(b.HayDunas);
    Cerca(b.DHM_s_Y, 0.5128348474639024, "Yalin, bars");
    Cerca(b.DHM_s_I, 1.463823738183478, "Ikeda");
    Cerca(b.Ys_s_I, 4.3 + 1.463823738183478, "Ikeda");
}

TEST(RevisionGrava, Lateral) {
    struct Caso {
        double d, rf;
    };
    const Caso bandas[] = {{0.000005, 227.937748157192}, {0.00003, 58.52833736632404},
                           {0.0005, 69.49562553026007},  {0.003, 139.86894429276117},
                           {0.05, 263.45132613552096},   {2.0, 310}};
    for (const Caso& c : bandas)
        Cerca(Rf(c.d), c.rf, "Rf");

    EstadoMotor e = TramoDeGrava();
    e.Curvo = true; // r = 0.25
    ErosionLateral(e);
    EXPECT_TRUE(e.AvanceMeandro);
    Cerca(e.DB_B, 1.5, "Brice");
    Cerca(e.DB_H, 0.8283980888126458, "Hooke");
    Cerca(e.DB_N, 0.5, "Hickin I");
    Cerca(e.DB_K, 18.298117462987676, "Hickin II");
    EXPECT_TRUE(e.RichardsonCalculado);
    EXPECT_NEAR(static_cast<double>(e.Qsm), 0.015193981525410542, 1e-12);
    Cerca(e.DB_R, 2.325311173698125, "Richardson");

    // Hc(70°) = 3.86 m under a 4.3 m flow: five secant passes
    EstadoMotor s = TramoDeGrava();
    ErosionLateral(s);
    EXPECT_FALSE(s.AvanceMeandro);
    EXPECT_FALSE(s.ErrLateral);
    Cerca(s.DB_S, 0.17410541083574502, "bank stability");
}

TEST(RevisionGrava, Local) {
    EstadoMotor e = TramoDeGrava();
    ErosionLocal(e);
    Cerca(e.Fr, 0.3234983196103152, "Froude");
    Cerca(e.DHM_c_A, 7.893593211186226, "Ahmad");
    Cerca(e.DHM_c_L, 8.471921457315197, "Liu");
    Cerca(e.DHM_c_D, 42.55566666666667, "Dietz");
    Cerca(e.Ys_c_D, 4.3 + 42.55566666666667, "Dietz");
    Cerca(e.Ksigma, 0.11019257300922186, "Kσ, σ = 6.7");
    Cerca(e.DHM_c_B, 0.24633370699720464, "Breusers, live bed");
    Cerca(e.DHM_c_C, 0.22062861231289135, "CSU");

    EstadoMotor c = TramoDeGrava();
    c.d90m = 0.006; // σ = 2
    c.LechoVivoM = false;
    c.Vcm = 2.5;
    ErosionLocal(c);
    Cerca(c.Ksigma, 0.6955, "Kσ, σ = 2");
    Cerca(c.DHM_c_B, 1.409666250102091, "Breusers, clear water");
    Cerca(c.DHM_c_C, 1.3925366807686226, "CSU");
}

// Band edges where the two formulas disagree, so a wrong comparison shows: Blench at
// exactly 2 mm is still sand (1.2, 1/6), and Hickin I at exactly r = 0.32 is still 2 r.
TEST(RevisionGrava, BordesDeBandaDiscontinuos) {
    EstadoMotor b = TramoDeGrava();
    b.d50m = 0.002;
    b.Vm = 1;
    b.Ym = 2;
    ErosionGeneralizada(b);
    Cerca(b.Ys_g_B, 1.2 * std::pow(2.0, 0.66667) / std::pow(2.0, 1.0 / 6), "Blench at 2 mm");

    EstadoMotor h = TramoDeGrava();
    h.Curvo = true;
    h.Bm = 32;
    h.Rc = 100;
    ErosionLateral(h);
    Cerca(h.DB_N, 0.64, "Hickin I at r = 0.32");
}
