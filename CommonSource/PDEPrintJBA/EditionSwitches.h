#pragma once
// The edition's data with the defaults of the switches it leaves alone.
#include "AccountSwitchDefaults.h"
#include "AccountEdition.h"
