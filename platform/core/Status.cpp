#include "platform/core/Status.h"
