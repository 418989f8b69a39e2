// The options of the search and of the branch supports. Each applies its value, or refuses it.
#pragma once

#include <string>

#include "core/settings/input.h"

// An unknown word is ignored.
void Option_Search(Input* io, const std::string& value);

// Decides on the topology and the branch lengths only. Whether a model parameter is estimated is
// left to its own option.
void Option_Optimise(Input* io, const std::string& value);

// Gives way to a user tree, in either order.
void Option_Parsimony_Start(Input* io, const std::string& value);

void Option_Random_Starts(Input* io, const std::string& value);
void Option_Varek_Spr(Input* io, const std::string& value);

// These two raise a tolerance that is finer than the likelihood can be computed.
void Option_Local_Tolerance(Input* io, const std::string& value);
void Option_Global_Tolerance(Input* io, const std::string& value);

void Option_Move_Tolerance(Input* io, const std::string& value);

// Takes a number of replicates, or minus an AlrtKind.
void Option_Bootstrap(Input* io, const std::string& value);
