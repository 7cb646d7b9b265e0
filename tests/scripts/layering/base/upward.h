// Stands below the data, so it must not see them.
#include "data/model.h"
