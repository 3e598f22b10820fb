#include "project/VariantenWechsel.h"
