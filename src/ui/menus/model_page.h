// The Substitution Model page: the model, and which of its parameters are fixed or estimated.
#pragma once

#include "core/settings/input.h"

// Shows the page once and acts on one answer.
void Launch_Interface_Model(Input* io);
