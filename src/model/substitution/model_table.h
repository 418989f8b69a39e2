// The one list of substitution models, read by the command line, the menus and the model set-up.
#pragma once

#include <span>
#include <string_view>

#include "core/settings/model.h"

using TableLoader = void (*)(std::span<double> exchangeabilities, std::span<double> freqs);

struct ModelInfo {
  ModelCode code;
  const char* option_name;   // what -m takes; null for the model that is given by its six digits
  const char* display_name;  // what it is called when chosen on the command line
  const char* menu_name;     // and when chosen in the menus
  TableLoader loader;        // null for nucleotide models and for the matrix read from a file
};

const ModelInfo& Model_Info(ModelCode code);

// The model with this option name, or null.
const ModelInfo* Find_Model(std::string_view option_name);

// The next model of the same data type; the first comes again after the last.
const ModelInfo& Next_Model(ModelCode code);

// Sets the model's code and display name, and the data type that goes with them.
void Select_Model(Model* mod, ModelCode code);

// Sets the data type. A model of the other type gives way to this one's default, HKY85 or LG.
// Amino acids have no transition/transversion ratio to estimate.
void Select_Datatype(Model* mod, Datatype datatype);
