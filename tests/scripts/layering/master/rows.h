// Beside the lists, and allowed to use them.
#pragma once
#include "display/lists.h"
