#pragma once
// Every scour method of the engine in one include, in the order the scour evaluation
// runs them.

#include "engine/erosion_acumulacion.h"
#include "engine/erosion_comun.h"
#include "engine/erosion_confluencia.h"
#include "engine/erosion_contraccion.h"
#include "engine/erosion_generalizada.h"
#include "engine/erosion_lateral.h"
#include "engine/erosion_local.h"
#include "engine/erosion_onda.h"
#include "engine/erosion_talweg.h"
