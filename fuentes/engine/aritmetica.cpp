#include "engine/aritmetica.h"
