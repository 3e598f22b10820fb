#include "platform/os/Ok.h"
#include "model/Nein.h"
