#include "model/Ok.h"
