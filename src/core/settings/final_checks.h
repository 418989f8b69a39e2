// The last look at the settings, whether they came from the command line or from the menus.
#pragma once

#include "core/settings/input.h"

// Refuses settings that contradict each other, and switches off what the run cannot use: random
// starts with a fixed topology, and the estimates of ratios that the model does not have.
void Check_Settings(Input* io);
