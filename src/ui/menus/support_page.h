// The Branch Support page: the bootstrap, or one of the approximate likelihood ratio tests.
#pragma once

#include "core/settings/input.h"

// Shows the page once and acts on one answer.
void Launch_Interface_Branch_Support(Input* io);
