// The contracts are interfaces and enumerations only; this unit keeps the
// header compiled on its own.
#include "framework/model/Uvk4Intf.h"
