#  include "sim/Sim.h"
