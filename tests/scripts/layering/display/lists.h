// The lists may not use the master rules beside them.
#include "master/rows.h"
