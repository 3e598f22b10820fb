#include "project/ProjektSeiten.h"
