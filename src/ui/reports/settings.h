// The screen that shows, before the analysis, every setting that governs it.
#pragma once

#include "core/settings/input.h"

void Print_Settings(const Input* io);
