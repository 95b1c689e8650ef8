#include "FoundingTestSupport.h"
