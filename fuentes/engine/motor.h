#pragma once
// Everything of the hydraulic and sediment engine in one include.

#include "engine/acorazamiento.h"
#include "engine/agua.h"
#include "engine/aritmetica.h"
#include "engine/contraccion.h"
#include "engine/curva_descarga.h"
#include "engine/estado.h"
#include "engine/estado_motor.h"
#include "engine/notificador.h"
#include "engine/pasos.h"
#include "engine/shields.h"
#include "engine/tirantes.h"
#include "engine/transporte.h"
#include "engine/umbral.h"
#include "engine/velocidad_competente.h"
#include "engine/vista_motor.h"
