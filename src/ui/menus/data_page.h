// The Input Data page: the data type, the layout, the number of data sets and the run identifier.
#pragma once

#include "core/settings/input.h"

// Shows the page once and acts on one answer.
void Launch_Interface_Data_Type(Input* io);
