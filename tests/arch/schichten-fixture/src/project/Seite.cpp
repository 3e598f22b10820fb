#include "envelope/Teil.h"
#include "model/Ok.h"
