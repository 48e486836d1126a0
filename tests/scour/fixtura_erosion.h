#pragma once
// A reach at its design flow, as the hydraulic chain leaves it for the start-up study
// (2000 m channel, 15.2 m deep at 55000 m³/s, 0.25 mm sand), set directly so that each
// scour method can be checked alone.

#include "engine/estado_motor.h"

namespace sokav::prueba {

inline EstadoMotor TramoDeDiseno() {
    EstadoMotor e;
    e.Bm = 2000;
    e.Bp = 10000;
    e.dz0 = 10;
    e.I0 = 0.00003;
    e.nm = 0.025;
    e.np = 0.06;
    e.Rho = 998.2;
    e.Nu = 1.0034e-6;
    e.Ang = 1.2217304763960306; // 70°
    e.Phi = 0.5235987755982989; // 30°
    e.Ce = 18;
    e.Gama = 18;
    e.Ad = 1000000;
    e.Thetar = 30;
    e.d50m = 0.00025;
    e.d90m = 0.002;
    e.d50p = 0.00025;
    e.d90p = 0.002;
    e.Deltam = 1.65568;
    e.Deltap = 1.65568;
    e.ThetaCm = 0.043109;
    e.ThetaCp = 0.043109;
    e.UstarCm = 0.013223;
    e.Dsm = 6.3;
    e.Ws = 0.03;
    e.Qd = 55000;
    e.Ym = 15.2141;
    e.Yp = 5.2141;
    e.Vm = 1.33622;
    e.Vp = 0.27425;
    e.UsUm = 0.049801;
    e.UsUp = 0.142669;
    e.Ustm = e.Vm * e.UsUm;
    e.Ustp = e.Vp * e.UsUp;
    e.Ustgm = 0.05;
    e.Vcm = 0.26553;
    e.Vcp = 0.2;
    e.LechoVivoM = true;
    e.CohesivoP = true;
    e.Vcompp = 1.3;
    e.Be = 1000;
    e.rm = 0.5;
    e.Bi = 3;
    return e;
}

// Marks every result pair with a value no method yields, to see which ones a run wrote.
inline constexpr double Marca = -777.0;

} // namespace sokav::prueba
