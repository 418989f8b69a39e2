/*
 * Looks up, steps through and applies the rows of one constant table. Model_Info finds a row by
 * its code, Find_Model by its option name. Select_Model copies a row's name and data type into a
 * model, and Select_Datatype falls back on it when the present model is of the other type. The
 * order of the rows is the order in which Next_Model offers them.
 */
#include "model/substitution/model_table.h"

#include <algorithm>

#include "model/substitution/amino_acid_tables.h"

// Each code needs a row here, and an amino-acid row other than MODEL_CUSTOM_AA needs a loader,
// because the model set-up calls it without a test.
constexpr ModelInfo MODELS[] = {
    {MODEL_JC69, "JC69", "JC69", "JC69", nullptr},
    {MODEL_K80, "K80", "K80", "K80", nullptr},
    {MODEL_F81, "F81", "F81", "F81", nullptr},
    {MODEL_HKY85, "HKY85", "HKY85", "HKY85", nullptr},
    {MODEL_F84, "F84", "F84", "F84", nullptr},
    {MODEL_TN93, "TN93", "TN93", "TN93", nullptr},
    {MODEL_GTR, "GTR", "GTR", "GTR", nullptr},
    {MODEL_CUSTOM_NT, nullptr, "custom", "custom", nullptr},
    {MODEL_WAG, "WAG", "WAG", "WAG", Init_Qmat_WAG},
    {MODEL_DAYHOFF, "Dayhoff", "Dayhoff", "Dayhoff", Init_Qmat_Dayhoff},
    {MODEL_JTT, "JTT", "JTT", "JTT", Init_Qmat_JTT},
    {MODEL_BLOSUM62, "Blosum62", "Blosum62", "Blossum62", Init_Qmat_Blosum62},
    {MODEL_MTREV, "MtREV", "MtREV", "MtREV", Init_Qmat_MtREV},
    {MODEL_RTREV, "RtREV", "RtREV", "RtREV", Init_Qmat_RtREV},
    {MODEL_CPREV, "CpREV", "CpREV", "CpREV", Init_Qmat_CpREV},
    {MODEL_DCMUT, "DCMut", "DCMut", "DCMut", Init_Qmat_DCMut},
    {MODEL_VT, "VT", "VT", "VT", Init_Qmat_VT},
    {MODEL_MTMAM, "MtMam", "MtMam", "MtMam", Init_Qmat_MtMam},
    {MODEL_MTART, "MtArt", "MtArt", "MtART", Init_Qmat_MtArt},
    {MODEL_HIVW, "HIVw", "HIVw", "HIVw", Init_Qmat_HIVw},
    {MODEL_HIVB, "HIVb", "HIVb", "HIVb", Init_Qmat_HIVb},
    {MODEL_CUSTOM_AA, "custom", "Read from file", "Read from file", nullptr},
    {MODEL_LG, "LG", "LG", "LG", Init_Qmat_LG},
};

const ModelInfo& Model_Info(ModelCode code) {
  return *std::ranges::find(MODELS, code, &ModelInfo::code);
}

const ModelInfo* Find_Model(std::string_view option_name) {
  for (const ModelInfo& model : MODELS) {
    // A null name must be skipped, as no string_view may be made from a null pointer. Case counts:
    // "gtr" finds nothing.
    if (model.option_name && model.option_name == option_name) return &model;
  }
  return nullptr;
}

const ModelInfo& Next_Model(ModelCode code) {
  size_t index = &Model_Info(code) - MODELS;
  // The search wraps round and at the latest stops at the starting row. From LG, the last row, it
  // passes the eight nucleotide rows and ends at WAG.
  do {
    index = (index + 1) % std::size(MODELS);
  } while (Datatype_Of(MODELS[index].code) != Datatype_Of(code));
  return MODELS[index];
}

void Select_Model(Model* mod, ModelCode code) {
  mod->model_code = code;
  mod->model_name = Model_Info(code).display_name;
  Set_Datatype(mod, Datatype_Of(code));
}

void Select_Datatype(Model* mod, Datatype datatype) {
  if (Datatype_Of(mod->model_code) != datatype) {
    Select_Model(mod, datatype == DATATYPE_NT ? MODEL_HKY85 : MODEL_LG);
  }
  Set_Datatype(mod, datatype);
  if (datatype == DATATYPE_AA) mod->optim->est_kappa = false;
}
