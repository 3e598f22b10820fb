#include "model/Ok.h"
#include "project/Sheet.h"
