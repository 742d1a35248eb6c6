// The helpers are templates and inline functions in the header: AMAX and AMIN must inline into the
// simplex loop. This unit keeps the header compiled on its own.
#include "core/array_helpers.h"
